// The subcommands of the qel tool and what they share. Each command gets its
// own argv with argv[0] the subcommand's name ("sprite", "font", "theme") and
// returns the process's exit status: 0 on success, 1 when a file cannot be
// read or written or is malformed, 2 for bad arguments.
#ifndef QEL_TOOLS_COMMANDS_H
#define QEL_TOOLS_COMMANDS_H

// qel sprite pack|unpack|info ...
int QelSpriteCommand(int argc, char** argv);
// qel font OUT.spr --ttf FONT.ttf --size N ...
int QelFontCommand(int argc, char** argv);
// qel theme ...
int QelThemeCommand(int argc, char** argv);

// Exit statuses shared by every command.
const int kExitOk = 0;
const int kExitFailed = 1;
const int kExitUsage = 2;

#endif
