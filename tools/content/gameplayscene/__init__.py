"""Parts of the "GamePlay" scene generator (tools/content/gameplaygen.py)."""
