# Programs find their files in ../share/quillabo, in the build tree as when installed. Here content/ is a link to the
# sources, so an edited scene needs no build.
set(QUILLABO_SHARE ${PROJECT_BINARY_DIR}/share/quillabo)
set(QUILLABO_PYTHON /usr/bin/python3 CACHE FILEPATH "A Python that has PIL and numpy")

file(MAKE_DIRECTORY ${QUILLABO_SHARE})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${QUILLABO_SHARE}/content SYMBOLIC)

add_custom_target(content
    COMMAND ${QUILLABO_PYTHON} tools/content/build_art.py --source content/art --out ${QUILLABO_SHARE}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    USES_TERMINAL)
