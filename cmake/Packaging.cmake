# The Debian package, made by CPack from what `cmake --install` lays out
# (scripts/package.sh builds it): `cpack -G DEB` in the build folder writes
# solvane_<version>_amd64.deb. The libraries it depends on are found from the
# programs by dpkg-shlibdeps; the files a Debian package must carry (the
# copyright, the changelog, lintian's overrides) come from packaging/debian.
include(GNUInstallDirs)

set(SOLVANE_PACKAGE_MAINTAINER "Tessarine <solvane@tessarine.example>" CACHE STRING
    "The maintainer named in the package")

# The changelog entry of this version, dated in the form Debian wants
# (RFC 5322), and compressed as Debian wants it (no time stamp).
execute_process(COMMAND date --utc --rfc-email --date ${SOLVANE_RELEASE_DATE}
                OUTPUT_VARIABLE SOLVANE_RELEASE_DATE_RFC OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
set(debian_folder ${PROJECT_SOURCE_DIR}/packaging/debian)
configure_file(${debian_folder}/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
execute_process(COMMAND gzip --best --no-name --force --keep ${CMAKE_BINARY_DIR}/packaging/changelog
                COMMAND_ERROR_IS_FATAL ANY)
set(doc_folder ${CMAKE_INSTALL_DATADIR}/doc/solvane)
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz ${debian_folder}/copyright
        DESTINATION ${doc_folder})
install(FILES ${debian_folder}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME solvane)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME solvane)
set(CPACK_PACKAGE_VENDOR Tessarine)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${SOLVANE_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "estimates what a variable frequency drive saves on a fan or pump")
set(CPACK_PACKAGE_DESCRIPTION
    "Solvane for VFDs tells an energy engineer, a drive salesperson or a plant
manager how much electrical energy, money and CO2 a fan or pump saves when a
variable frequency drive replaces its present flow control: an outlet damper,
inlet vanes, a throttling valve, running across the line, or a custom
efficiency curve.

For each system of a project (one or up to 250) it computes the power at
every point of the duty cycle, the yearly energy and cost, the carbon
dioxide, a five-year payback table and the simple payback time, and writes
the Energy Savings Estimation Report (PDF, RTF, HTML or images). The
package holds the desktop program, solvane, and the command-line tool,
solvane-cli, with sample projects.")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${SOLVANE_WEB_ADDRESS})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The charts and the report are laid out with Arial's metrics, which
# Liberation Sans has where Arial is missing. xdg-email and xdg-open take a
# report to the mail program and the help pages to the browser.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
include(CPack)
