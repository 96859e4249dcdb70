# The game reads one folder of assets, beside the program in a build and under share/ once installed.
set(PARAPET_ASSETS ${PROJECT_BINARY_DIR}/assets)
set(PARAPET_INSTALLED_ASSETS share/parapet)
file(MAKE_DIRECTORY ${PARAPET_ASSETS}/fonts)

foreach(folder sprites maps)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${folder} ${PARAPET_ASSETS}/${folder} SYMBOLIC)
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/${folder} DESTINATION ${PARAPET_INSTALLED_ASSETS})
endforeach()

function(parapet_fonts)
    foreach(name ${ARGN})
        find_file(FONT_${name} ${name} REQUIRED PATHS /usr/share/fonts /usr/local/share/fonts
                  PATH_SUFFIXES truetype/fonts-oldstandard truetype/paratype TTF)
        configure_file(${FONT_${name}} ${PARAPET_ASSETS}/fonts/${name} COPYONLY)
    endforeach()
endfunction()
parapet_fonts(OldStandard-Bold.ttf OldStandard-Italic.ttf PTN57F.ttf PTN77F.ttf)

install(DIRECTORY ${PARAPET_ASSETS}/fonts DESTINATION ${PARAPET_INSTALLED_ASSETS})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/licences DESTINATION ${PARAPET_INSTALLED_ASSETS})
