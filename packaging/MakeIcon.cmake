# Run as a script: turns quadrel-render's drawing (1-pixel lines on a canvas of CANVAS pixels)
# into the icon's drawing for SIZE pixels, whose lines are 1 + SIZE / 128 pixels wide once the
# picture is scaled to SIZE. Arguments: -DDRAWN=... -DOUTPUT=... -DCANVAS=... -DSIZE=...
file(READ "${DRAWN}" svg)
set(line_attributes [[stroke-width="1" shape-rendering="crispEdges" transform="translate(0.5 0.5)"]])
string(FIND "${svg}" "${line_attributes}" found)
if(found EQUAL -1)
    message(FATAL_ERROR "${DRAWN} does not set its lines' width as expected: ${line_attributes}")
endif()
# The width in canvas units, in thousandths: (1 + SIZE / 128) * CANVAS / SIZE.
math(EXPR milli "1000 * ${CANVAS} / ${SIZE} + 1000 * ${CANVAS} / 128")
math(EXPR whole "${milli} / 1000")
math(EXPR fraction "${milli} % 1000 + 1000")
string(SUBSTRING "${fraction}" 1 3 fraction)
string(REPLACE "${line_attributes}"
               "stroke-width=\"${whole}.${fraction}\" stroke-linecap=\"round\"" svg "${svg}")
file(WRITE "${OUTPUT}" "${svg}")
