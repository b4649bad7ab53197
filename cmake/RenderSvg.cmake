# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
# Drawings are kept as SVG and turned into PNG pictures when building, so that neither the
# program nor the desktop needs SVG support to show them. rsvg-convert: Debian package
# librsvg2-bin, which bash scripts/dorvix installs.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# render_svg(<source> <width> <height> <output> <list>): a rule that draws the SVG <source> into
# the PNG <output> of <width> x <height> pixels, and <output> appended to the variable <list>.
function(render_svg source width height output list)
    cmake_path(GET output PARENT_PATH folder)
    file(RELATIVE_PATH shown ${CMAKE_BINARY_DIR} ${output})
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${RSVG_CONVERT} --width=${width} --height=${height} --output=${output} ${source}
        DEPENDS ${source}
        COMMENT "Rendering ${shown}"
        VERBATIM)
    set(${list} ${${list}} ${output} PARENT_SCOPE)
endfunction()
