# The hall's pictures and shipped files. hall/CMakeLists.txt includes this after it has defined hall_ui and kqhall.
set(assets "${CMAKE_CURRENT_LIST_DIR}")

# Sprites, all with an alpha channel; those of the table grid are made for its black ground.
#   hall/icon                    the program's icon, 64 x 64
#   hall/ready                   the mark of a player who is ready, 32 x 32
#   hall/table_<seats>           a table for 2 to 6 with its empty chairs, 160 x 160
#   hall/<who>_<doing>_<place>   a seated figure, as large as the figure rectangle of its place
#       who    man, woman
#       doing  resting (idle or ready: drinks tea), playing (holds cards)
#       place  left, top, bottom, right at the square table; round0 to round5, by seat, at the round one
lanchuan_embed(hall_ui hall "${assets}/icon.svg" "${assets}/sprites/*.svg")

# Stretched into a square at the right edge of the hall when there is no home page.
lanchuan_picture(kqhall hool.bmp bmp "${assets}/hool.svg")

# The room tree's icons, 16 x 16, black for transparent. Tree.bmp is a row of twelve: a room whose program is missing,
# the root, and the ten groups.
lanchuan_picture(kqhall skin/Tree.bmp bmp "${assets}/icons/tree.svg")
foreach(seats RANGE 2 6)
  lanchuan_picture(kqhall icons/room_${seats}.bmp bmp "${assets}/icons/room_${seats}.svg")
endforeach()

lanchuan_copy(kqhall homepage/index.htm "${assets}/homepage/index.htm")
lanchuan_picture(kqhall homepage/banner.png png "${assets}/banner.svg")

# These say which server the hall uses and what it offers, so installing again leaves them as they are.
foreach(name kqcli.cfg kqcli.ini room.cfg tree.cfg)
  lanchuan_text(kqhall ${name} "${assets}/${name}" KEEP)
endforeach()
lanchuan_slots(kqhall skin/verify.dat 323) # The hall's version, 3.23.
