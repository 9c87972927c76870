# The Debian package, made by CPack's DEB generator from what `cmake --install` installs
# (scripts/setup.sh package). Its Depends are what dpkg-shlibdeps finds for the programs and
# the modules, plus a General MIDI soundfont for the built-in synthesizer.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME melvore)
set(CPACK_PACKAGE_VENDOR Daskor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Daskor <melvore@daskor.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "chord finder for the six-string guitar")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://daskor.com/Melvore/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "timgm6mb-soundfont | sf2-soundfont-gm")
# CPack puts the summary above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Melvore names the chord that the notes you give it form, with all its
readings, and lists every playable fingering of a chord within a small fret
window for the current tuning, drawn as chord diagrams or on the whole
fretboard. Fingerings can be played through the built-in synthesizer or a
MIDI device, collected on a scratch pad, printed and saved as HTML pages.
.
The command-line tool melvore-cli names chords, lists fingerings, draws
chord pages as PNG, SVG or PDF and plays fingerings.")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
