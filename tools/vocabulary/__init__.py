"""The engine layer's own vocabulary: names that another engine's programming interface uses,
retired from src/platform/'s headers for words of our own that say what they do."""
import re
from pathlib import Path

# Each retired name and the word that took its place. Scene files keep the old names as field
# and operation names, written in quotes where the registration maps them, so text in quotes is
# not read.
RETIRED = {
    "activeSelf": "activeFlag",
    "activeInHierarchy": "activeInScene",
    "componentInChildren": "findInSubtree",
    "componentsInChildren": "findInSubtree",
    "componentInParent": "findInAncestors",
    "sendMessage": "callOperation",
    "localScale": "scaleInParent",
    "setLocalScale": "setScaleInParent",
    "localEulerAngles": "localAngles",
    "transformPoint": "toWorldPoint",
    "inverseTransformPoint": "toLocalPoint",
    "transformDirection": "toWorldDirection",
    "siblingIndex": "indexInParent",
    "setSiblingIndex": "moveToIndex",
    "instantiate": "copyTemplate",
    "findWithTag": "findTagged",
    "findAllWithTag": "findAllTagged",
    "unscaledDelta": "realDelta",
    "isTrigger": "passThrough",
    "angularDrag": "spinDrag",
    "useGravity": "fallsUnderGravity",
    "isKinematic": "movedByCode",
    "ForceMode": "PushKind",
    "VelocityChange": "SuddenIgnoringMass",
    "addForceAtPosition": "addForceAt",
    "skinWidth": "surfaceGap",
    "slopeLimit": "steepestSlope",
    "isGrounded": "onGround",
    "onClick": "clickBinding",
    "alsoOnClick": "moreClickBindings",
    "onValueChanged": "changeBindings",
    "targetGraphic": "tintedGraphic",
    "setIsOnWithoutNotify": "setIsOnQuietly",
    "setValueWithoutNotify": "setValueQuietly",
    "normalizedValue": "fraction",
    "wholeNumbers": "roundsToWhole",
    "fillRect": "fillLayout",
    "handleRect": "handleLayout",
    "anchorMin": "anchorLow",
    "anchorMax": "anchorHigh",
    "anchoredPosition": "pivotOffset",
    "bestFit": "shrinkToFit",
    "ignoreListenerVolume": "ownVolumeOnly",
    "setDestination": "sendTo",
    "resetPath": "clearDestination",
    "isStopped": "stopped",
    "baseOffset": "heightAboveMesh",
    "angularSpeed": "turnSpeed",
    "updateRotation": "turnsToFace",
    "anyStateTransitions": "fromAnyState",
    "keepStateOnDisable": "keepsStateWhenDisabled",
    "hasExitTime": "waitsToLeave",
    "exitTime": "leaveAt",
    "normalizedTime": "clipLengthsPlayed",
}

_QUOTED = re.compile(r'"(?:[^"\\]|\\.)*"' + r"|'(?:[^'\\]|\\.)*'")
_WORD = re.compile(r"\b[A-Za-z_][A-Za-z0-9_]*\b")


def faults_in(text):
    """(line number, retired name) for each use of a retired name in C++ text, outside quotes
    and comments."""
    found = []
    in_block = False
    for number, line in enumerate(text.splitlines(), 1):
        code = ""
        while line:
            if in_block:
                end = line.find("*/")
                if end < 0:
                    line = ""
                    continue
                line, in_block = line[end + 2:], False
                continue
            line = _QUOTED.sub('""', line)
            starts = [i for i in (line.find("//"), line.find("/*")) if i >= 0]
            if not starts:
                code, line = code + line, ""
                continue
            first = min(starts)
            code += line[:first]
            if line.startswith("//", first):
                line = ""
            else:
                line, in_block = line[first + 2:], True
        found += [(number, word) for word in _WORD.findall(code) if word in RETIRED]
    return found


def check(root):
    """One line a fault, "file:line: name ...", for the engine layer's headers below `root`."""
    lines = []
    for header in sorted(Path(root, "src", "platform").rglob("*.h")):
        for number, name in faults_in(header.read_text(encoding="utf-8")):
            shown = header.relative_to(root)
            lines.append(f"{shown}:{number}: {name} is another engine's name; ours is "
                         f"{RETIRED[name]}")
    return lines
