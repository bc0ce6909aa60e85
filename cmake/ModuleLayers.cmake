# The one direction of the game's folders, lowest first. A module may use the engine layer
# (every module under src/platform/) and the game modules of lower layers, never one of its own
# layer or above; where a lower module must act on a higher one it raises an engine event or
# sends a message instead. Modules of one layer are separated by commas. A new game folder gets
# its place here.
set(BLZ_GAME_LAYERS
  common
  camera,timing,fades,markers,safearea
  controls,effects
  monetisation,reporting
  gameplay
  enemies
  missions
  tutorial
  frontend
  garage,gameaudio
  bot
  app)
