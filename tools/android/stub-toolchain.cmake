# A stand-in for the NDK's toolchain file, so that the phone build's CMake can be configured on a
# desktop without the NDK (tools/android/check.py). It keeps the host's compilers and sets what
# the NDK's toolchain would tell the project: ANDROID and the ABI being built.
set(CMAKE_SYSTEM_NAME Linux)
set(ANDROID TRUE)
if(NOT ANDROID_ABI)
  set(ANDROID_ABI arm64-v8a)
endif()
set(ANDROID_PLATFORM android-21)
