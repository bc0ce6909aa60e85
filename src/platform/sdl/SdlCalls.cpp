// The SDL functions the game calls, each handing its call to SDL's own once the library is
// loaded (SdlLibrary). Without the library each gives what SDL gives when the thing asked for
// is unavailable: a failed start, no window, no device, no event. A function the game starts
// to use is added here; the link fails until it is.
#include "platform/sdl/SdlLibrary.h"

using blz::SdlLibrary;

// The static pointer is looked up on the first pass through the calling function and kept, a null
// result included, so a missing function is looked for and logged once. The lookup asks the loaded
// library by handle, so it finds SDL's function and not the wrapper of the same name. decltype
// takes the pointer type from SDL's declaration, which keeps the arguments checked. The macro
// expands to two statements, the last without its semicolon, so it has to stand as the end of a
// function body.
#define BLZ_SDL_CALL(name, fallback, ...)                                \
  static const auto real = SdlLibrary::function<decltype(&name)>(#name); \
  return real ? real(__VA_ARGS__) : fallback

// ---- start, errors, hints ----------------------------------------------------------------

int SDL_InitSubSystem(Uint32 flags) {
  // SDL reports failure with a negative number, so callers handle a missing library like any
  // failed start.
  BLZ_SDL_CALL(SDL_InitSubSystem, -1, flags);
}
void SDL_QuitSubSystem(Uint32 flags) {
  // void() is an expression of type void; both branches of the macro's conditional need the same
  // type. The lookup comes first, so even a closing call loads the library if nothing has yet.
  BLZ_SDL_CALL(SDL_QuitSubSystem, void(), flags);
}
Uint32 SDL_WasInit(Uint32 flags) {
  BLZ_SDL_CALL(SDL_WasInit, 0, flags);
}
const char* SDL_GetError(void) {
  // The lookup has already tried to load the library when the fallback is evaluated, so problem()
  // is filled in by then. Its string lives in a static object, which keeps the returned pointer
  // valid.
  BLZ_SDL_CALL(SDL_GetError, SdlLibrary::problem().c_str());
}
SDL_bool SDL_SetHint(const char* name, const char* value) {
  // With the fallback the hint is not remembered anywhere; SDL_FALSE tells the caller it was not
  // set.
  BLZ_SDL_CALL(SDL_SetHint, SDL_FALSE, name, value);
}
SDL_bool SDL_SetHintWithPriority(const char* name, const char* value, SDL_HintPriority priority) {
  BLZ_SDL_CALL(SDL_SetHintWithPriority, SDL_FALSE, name, value, priority);
}
SDL_bool SDL_ResetHint(const char* name) {
  BLZ_SDL_CALL(SDL_ResetHint, SDL_FALSE, name);
}

// ---- windows and OpenGL ------------------------------------------------------------------

SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags) {
  BLZ_SDL_CALL(SDL_CreateWindow, nullptr, title, x, y, w, h, flags);
}
void SDL_DestroyWindow(SDL_Window* window) {
  BLZ_SDL_CALL(SDL_DestroyWindow, void(), window);
}
Uint32 SDL_GetWindowID(SDL_Window* window) {
  BLZ_SDL_CALL(SDL_GetWindowID, 0, window);
}
SDL_Window* SDL_GetWindowFromID(Uint32 id) {
  BLZ_SDL_CALL(SDL_GetWindowFromID, nullptr, id);
}
void SDL_GetWindowSize(SDL_Window* window, int* w, int* h) {
  // The fallback leaves w and h unwritten, so a caller must give them starting values if it reads
  // them afterwards.
  BLZ_SDL_CALL(SDL_GetWindowSize, void(), window, w, h);
}
void SDL_SetWindowSize(SDL_Window* window, int w, int h) {
  BLZ_SDL_CALL(SDL_SetWindowSize, void(), window, w, h);
}
void SDL_SetWindowTitle(SDL_Window* window, const char* title) {
  BLZ_SDL_CALL(SDL_SetWindowTitle, void(), window, title);
}
int SDL_SetWindowFullscreen(SDL_Window* window, Uint32 flags) {
  // Zero means success for this call and for the OpenGL setters below, hence -1 as the fallback.
  BLZ_SDL_CALL(SDL_SetWindowFullscreen, -1, window, flags);
}
const char* SDL_GetCurrentVideoDriver(void) {
  BLZ_SDL_CALL(SDL_GetCurrentVideoDriver, nullptr);
}
void SDL_EnableScreenSaver(void) {
  BLZ_SDL_CALL(SDL_EnableScreenSaver, void());
}
void SDL_DisableScreenSaver(void) {
  BLZ_SDL_CALL(SDL_DisableScreenSaver, void());
}
void SDL_GL_ResetAttributes(void) {
  BLZ_SDL_CALL(SDL_GL_ResetAttributes, void());
}
int SDL_GL_SetAttribute(SDL_GLattr attr, int value) {
  BLZ_SDL_CALL(SDL_GL_SetAttribute, -1, attr, value);
}
SDL_GLContext SDL_GL_CreateContext(SDL_Window* window) {
  BLZ_SDL_CALL(SDL_GL_CreateContext, nullptr, window);
}
void SDL_GL_DeleteContext(SDL_GLContext context) {
  BLZ_SDL_CALL(SDL_GL_DeleteContext, void(), context);
}
int SDL_GL_SetSwapInterval(int interval) {
  BLZ_SDL_CALL(SDL_GL_SetSwapInterval, -1, interval);
}
void SDL_GL_SwapWindow(SDL_Window* window) {
  BLZ_SDL_CALL(SDL_GL_SwapWindow, void(), window);
}
void SDL_GL_GetDrawableSize(SDL_Window* window, int* w, int* h) {
  // As with SDL_GetWindowSize, w and h keep the caller's values without the library.
  BLZ_SDL_CALL(SDL_GL_GetDrawableSize, void(), window, w, h);
}

// ---- events, keys and gamepads -----------------------------------------------------------

int SDL_PollEvent(SDL_Event* event) {
  // Zero ends a polling loop at once; the event is not filled in and must not be read.
  BLZ_SDL_CALL(SDL_PollEvent, 0, event);
}
SDL_Keycode SDL_GetKeyFromScancode(SDL_Scancode scancode) {
  // SDL fills its key map when its video starts; before that every key reads as unknown. A
  // library not loaded yet has started nothing, so the answer is the same without loading it
  // (which a headless run's injected keys would otherwise do).
  if (!SdlLibrary::loaded()) return SDLK_UNKNOWN;
  // The early return above comes before the static pointer is initialised, so a call made too soon
  // does not fix a null pointer: the lookup happens on the first call after the library is loaded.
  BLZ_SDL_CALL(SDL_GetKeyFromScancode, SDLK_UNKNOWN, scancode);
}
const char* SDL_GetScancodeName(SDL_Scancode scancode) {
  // SDL itself gives an empty string for a key without a name, so the result can be made into a
  // std::string unchecked.
  BLZ_SDL_CALL(SDL_GetScancodeName, "", scancode);
}
SDL_GameController* SDL_GameControllerOpen(int joystick_index) {
  BLZ_SDL_CALL(SDL_GameControllerOpen, nullptr, joystick_index);
}
void SDL_GameControllerClose(SDL_GameController* gamecontroller) {
  BLZ_SDL_CALL(SDL_GameControllerClose, void(), gamecontroller);
}
const char* SDL_GameControllerName(SDL_GameController* gamecontroller) {
  BLZ_SDL_CALL(SDL_GameControllerName, nullptr, gamecontroller);
}
SDL_Joystick* SDL_GameControllerGetJoystick(SDL_GameController* gamecontroller) {
  BLZ_SDL_CALL(SDL_GameControllerGetJoystick, nullptr, gamecontroller);
}
int SDL_GameControllerRumble(SDL_GameController* gamecontroller, Uint16 low_frequency_rumble,
                             Uint16 high_frequency_rumble, Uint32 duration_ms) {
  BLZ_SDL_CALL(SDL_GameControllerRumble, -1, gamecontroller, low_frequency_rumble,
               high_frequency_rumble, duration_ms);
}
SDL_JoystickID SDL_JoystickInstanceID(SDL_Joystick* joystick) {
  // SDL's instance ids start at zero, so 0 would look like a real gamepad; -1 does not.
  BLZ_SDL_CALL(SDL_JoystickInstanceID, -1, joystick);
}

// ---- sound -------------------------------------------------------------------------------

SDL_AudioDeviceID SDL_OpenAudioDevice(const char* device, int iscapture,
                                      const SDL_AudioSpec* desired, SDL_AudioSpec* obtained,
                                      int allowed_changes) {
  // SDL's device ids are above zero, so 0 means no device. obtained is left unwritten with the
  // fallback and holds nothing to rely on.
  BLZ_SDL_CALL(SDL_OpenAudioDevice, 0, device, iscapture, desired, obtained, allowed_changes);
}
void SDL_CloseAudioDevice(SDL_AudioDeviceID dev) {
  BLZ_SDL_CALL(SDL_CloseAudioDevice, void(), dev);
}
void SDL_PauseAudioDevice(SDL_AudioDeviceID dev, int pause_on) {
  BLZ_SDL_CALL(SDL_PauseAudioDevice, void(), dev, pause_on);
}
const char* SDL_GetCurrentAudioDriver(void) {
  BLZ_SDL_CALL(SDL_GetCurrentAudioDriver, nullptr);
}
SDL_RWops* SDL_RWFromFile(const char* file, const char* mode) {
  BLZ_SDL_CALL(SDL_RWFromFile, nullptr, file, mode);
}
SDL_AudioSpec* SDL_LoadWAV_RW(SDL_RWops* src, int freesrc, SDL_AudioSpec* format, Uint8** audio_buf,
                              Uint32* audio_len) {
  // The fallback does not close src, even with freesrc set, and leaves the buffer and length
  // unwritten. Without the library SDL_RWFromFile gives null, so there is no stream to close.
  BLZ_SDL_CALL(SDL_LoadWAV_RW, nullptr, src, freesrc, format, audio_buf, audio_len);
}
void SDL_FreeWAV(Uint8* audio_buf) {
  BLZ_SDL_CALL(SDL_FreeWAV, void(), audio_buf);
}
int SDL_BuildAudioCVT(SDL_AudioCVT* cvt, SDL_AudioFormat src_format, Uint8 src_channels,
                      int src_rate, SDL_AudioFormat dst_format, Uint8 dst_channels, int dst_rate) {
  // Zero would say that no conversion is needed and the samples could be used as they are; -1
  // reports that none can be set up.
  BLZ_SDL_CALL(SDL_BuildAudioCVT, -1, cvt, src_format, src_channels, src_rate, dst_format,
               dst_channels, dst_rate);
}
int SDL_ConvertAudio(SDL_AudioCVT* cvt) {
  BLZ_SDL_CALL(SDL_ConvertAudio, -1, cvt);
}
