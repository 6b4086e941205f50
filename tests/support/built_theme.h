// Theme images from the theme archive that the build made: windows that load
// their images from the installed theme find them under the build's runtime
// folder, which ctest names in VANTELIX_BIN_DIR.  Also what reading any
// theme archive needs, for tests that bring an archive of their own.
#ifndef TESTS_SUPPORT_BUILT_THEME_H
#define TESTS_SUPPORT_BUILT_THEME_H

namespace guitest {

// Registers the archive file system and the image handlers that reading a
// theme archive needs; only the first call does anything.
void EnableThemeReading();

// Enables theme reading and makes the build's runtime folder the install
// folder.  False, with a fatal test failure, when the test does not run
// through ctest.
bool UseBuiltTheme();

}  // namespace guitest

#endif
