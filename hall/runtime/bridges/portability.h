// What code shared with other platforms may ask of the device. Here most of it has a fixed answer or nothing to do.
#pragma once

// Whether the path begins with "Data".
bool isResourcePath(const char* path);
const char* getResourcePath();
// Keeps at most 255 characters.
void setResourcePath(const char* path);
// At most `len` bytes, the terminator included.
void GetBundleVersion(char* out, int len);

inline const char* GetDeviceStringAnsi() {
    return "";
}
inline const wchar_t* GetDeviceStringUnicode() {
    return L"";
}

inline void SetDeviceString(const char*) {}
inline void SetDeviceString(const wchar_t*) {}
inline void GetBundleVersion(wchar_t*, int) {}
inline void GetDeviceLang(char*, unsigned) {}
inline void RemoveFile(const char*) {}
inline void SetStatusBarOrientation(int) {}
inline void ShowStatusBar(bool) {}
inline void MPPlaylistCreateLabels(int, int, int, int, int, int) {}
inline void MPPlaylistSetLabelPosition(int, int, int) {}
inline void MPPlaylistSetLabelText(int, const char*) {}
inline void MPPlaylistDestroyLabels() {}
inline void MPCreateTitleLabel(int, int, int, int, int) {}
inline void MPSetTitleLabelText(const char*) {}
inline void MPSetTitleLabelPosition(int, int) {}
inline void MPDestroyTitleLabel() {}
inline void MPSetTitleLabelVisible(bool) {}
inline void CreateActivityIndicator(int, int, int) {}
inline void DestroyActivityIndicator() {}
