"""The game's content generators: every generated scene, template and UI picture under content/.

  python3 -m tools.content            regenerate all of it in place (run from the repository root)
  python3 -m tools.content --check    regenerate into a scratch folder and name every file that
                                      differs from the committed one

The generators are deterministic, so a clean checkout regenerates byte for byte.
"""
