# The installation settings. The environment variable LANCHUAN_<NAME> overrides one when a program starts;
# cmake -DLANCHUAN_<NAME>=... changes its built-in default. Programs read them through platform/installation.h.

function(lanchuan_setting name default meaning)
  set(LANCHUAN_${name} "${default}" CACHE STRING "${meaning}")
  set(LANCHUAN_SETTING_ROWS "${LANCHUAN_SETTING_ROWS}{\"${name}\", R\"=(${LANCHUAN_${name}})=\"},\n" PARENT_SCOPE)
endfunction()

lanchuan_setting(HOME_PAGE "https://www.lanchuan.example/" "The maker's web page, in the about boxes and the launcher")
lanchuan_setting(CONTACT_MAIL "games@lanchuan.example" "The maker's mail address, in the same places")
lanchuan_setting(SOUND_FONT "/usr/share/sounds/sf2/TimGM6mb.sf2" "The instruments that play the music")
lanchuan_setting(GOMOKU_PORT 87 "The TCP port on which two gomoku players meet")
lanchuan_setting(GOMOKU_SPARE_PORT 8787 "The port used instead by a host that lacks the privilege for the first")
lanchuan_setting(CONTEST_HOST "127.0.0.1:9680" "The contest web service, as host or host:port")
lanchuan_setting(DEVELOPER_ACCESS "" "The DeveloperAccessValue: a hall whose kqcli.cfg has it on line 4 is in developer mode")

# The launcher's six games from outside the suite. A button is disabled until its game has a command.
foreach(game IN ITEMS BLOCKS WESTERN_CHESS CHECKERS DOUDIZHU GONGZHU SHOWHAND)
  lanchuan_setting(${game}_FOLDER "" "The folder that this game starts in, absolute or from the launcher's")
  lanchuan_setting(${game}_COMMAND "" "Its program, absolute or in that folder, and any arguments")
endforeach()

file(CONFIGURE OUTPUT generated/setting_defaults.inc CONTENT "@LANCHUAN_SETTING_ROWS@" @ONLY)
