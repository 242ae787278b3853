# The `content` target fills build/content, where the programs look for it.
set(CONTENT_SOURCE ${PROJECT_SOURCE_DIR}/content)
set(CONTENT_OUTPUT ${PROJECT_BINARY_DIR}/content)

function(harvelle_ship pattern folder)
    file(GLOB files CONFIGURE_DEPENDS ${CONTENT_SOURCE}/${pattern})
    foreach(file ${files})
        get_filename_component(name ${file} NAME)
        set(copy ${CONTENT_OUTPUT}/${folder}/${name})
        add_custom_command(OUTPUT ${copy} DEPENDS ${file} COMMAND ${CMAKE_COMMAND} -E copy ${file} ${copy}
                           COMMENT "Copying ${folder}/${name}" VERBATIM)
        list(APPEND SHIPPED_FILES ${copy})
    endforeach()
    set(SHIPPED_FILES ${SHIPPED_FILES} PARENT_SCOPE)
endfunction()

harvelle_ship(catalogues/*.json Catalogues)
harvelle_ship(music/*.mp3 Music)
harvelle_ship(rig/*.clips Rig)
harvelle_ship(scenes/*.scene Scenes)
harvelle_ship(scenes/*.set Scenes)

# The baker itself finds out which sheets have changed.
add_custom_target(content ALL
    COMMAND harvelle-bake ${CONTENT_SOURCE}/art ${CONTENT_OUTPUT}/Resources
    DEPENDS ${SHIPPED_FILES}
    COMMENT "Baking pictures" VERBATIM)
