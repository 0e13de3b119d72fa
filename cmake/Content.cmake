# Programs find their files in ../share/quillabo, in the build tree as when installed. Here content/ is a link to the
# sources, so an edited scene needs no build.
set(QUILLABO_SHARE ${PROJECT_BINARY_DIR}/share/quillabo)
set(QUILLABO_PYTHON /usr/bin/python3 CACHE FILEPATH "A Python that has PIL, numpy and fontTools")
set(QUILLABO_FALLBACK_FONT /usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf
    CACHE FILEPATH "A font that has the glyphs of the game's texts that Quicksand lacks")

file(MAKE_DIRECTORY ${QUILLABO_SHARE})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${QUILLABO_SHARE}/content SYMBOLIC)

add_custom_target(content
    COMMAND ${QUILLABO_PYTHON} tools/content/build_art.py --source content/art --out ${QUILLABO_SHARE}
    COMMAND ${QUILLABO_PYTHON} tools/content/build_fonts.py --root . --main content/fonts/quicksand-bold.ttf
            --fallback ${QUILLABO_FALLBACK_FONT} --out ${QUILLABO_SHARE}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    USES_TERMINAL)
