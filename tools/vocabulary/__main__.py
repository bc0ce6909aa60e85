"""python3 -m tools.vocabulary: lists each retired engine name in src/platform/'s headers, and
fails when there is one."""
import sys
from pathlib import Path

from tools.vocabulary import check

faults = check(Path(__file__).resolve().parents[2])
print("\n".join(faults) if faults else "the engine layer's headers use our own names")
sys.exit(1 if faults else 0)
