# Cross-building qel with one of Debian's cross compilers against a target
# root made from the target's own Debian packages (scripts/cross.sh makes
# one and passes these settings):
#   QEL_CROSS_TRIPLE     the compiler's GNU triple, e.g. s390x-linux-gnu, i686-linux-gnu
#   QEL_CROSS_MULTIARCH  the root's library directory name (default: the triple;
#                        i386-linux-gnu for i686-linux-gnu)
#   QEL_CROSS_SYSROOT    the target root: its usr/include, usr/lib/MULTIARCH, lib/MULTIARCH
#   QEL_CROSS_PROCESSOR  CMAKE_SYSTEM_PROCESSOR (s390x, armv7l, aarch64, mipsel, i686, ...)
#   QEL_CROSS_EMULATOR   how to run a target program here (qemu-ARCH -L SYSROOT);
#                        empty where the host runs the target's programs itself
#   QEL_CROSS_LOADER     optional: the dynamic loader the programs name (the
#                        root's own, where the host has none of the target's)
# They may also come from the environment of the same names.
foreach(var QEL_CROSS_TRIPLE QEL_CROSS_MULTIARCH QEL_CROSS_SYSROOT QEL_CROSS_PROCESSOR
            QEL_CROSS_EMULATOR QEL_CROSS_LOADER)
  if(NOT ${var} AND DEFINED ENV{${var}})
    set(${var} "$ENV{${var}}")
  endif()
endforeach()
foreach(var QEL_CROSS_TRIPLE QEL_CROSS_SYSROOT QEL_CROSS_PROCESSOR)
  if(NOT ${var})
    message(FATAL_ERROR "cross-toolchain.cmake: set ${var}")
  endif()
endforeach()
if(NOT QEL_CROSS_MULTIARCH)
  set(QEL_CROSS_MULTIARCH ${QEL_CROSS_TRIPLE})
endif()
# try_compile projects read the toolchain file again: pass the settings on.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES
    QEL_CROSS_TRIPLE QEL_CROSS_MULTIARCH QEL_CROSS_SYSROOT QEL_CROSS_PROCESSOR QEL_CROSS_EMULATOR
    QEL_CROSS_LOADER)

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${QEL_CROSS_PROCESSOR})
set(CMAKE_C_COMPILER ${QEL_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${QEL_CROSS_TRIPLE}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${QEL_CROSS_MULTIARCH})

# QEL_CROSS_NO_DEBUG_INFO=1 in the environment (scripts/cross.sh sets it):
# RelWithDebInfo builds leave out the debug information, which nothing in a
# cross run reads and which costs a good part of the compile time. It reaches
# the builds the tests make themselves through the same environment.
if("$ENV{QEL_CROSS_NO_DEBUG_INFO}" STREQUAL "1")
  set(CMAKE_C_FLAGS_RELWITHDEBINFO_INIT "-O2 -DNDEBUG")
  set(CMAKE_CXX_FLAGS_RELWITHDEBINFO_INIT "-O2 -DNDEBUG")
endif()

# The target's headers and libraries, never the host's: with a sysroot the
# compiler looks for <SDL/SDL.h> under SYSROOT/usr/include, whose
# SDL_config.h gives the target's byte order.
set(CMAKE_SYSROOT ${QEL_CROSS_SYSROOT})
set(CMAKE_FIND_ROOT_PATH ${QEL_CROSS_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The target's libraries name others by their absolute run-time paths.
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-Wl,-rpath-link,${QEL_CROSS_SYSROOT}/usr/lib/${QEL_CROSS_MULTIARCH}:${QEL_CROSS_SYSROOT}/lib/${QEL_CROSS_MULTIARCH}")
if(QEL_CROSS_LOADER)
  string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -Wl,--dynamic-linker=${QEL_CROSS_LOADER}")
endif()
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${CMAKE_EXE_LINKER_FLAGS_INIT}")

# pkg-config reads the target's .pc files and prefixes their paths.
set(ENV{PKG_CONFIG_LIBDIR}
    "${QEL_CROSS_SYSROOT}/usr/lib/${QEL_CROSS_MULTIARCH}/pkgconfig:${QEL_CROSS_SYSROOT}/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${QEL_CROSS_SYSROOT})
set(ENV{PKG_CONFIG_PATH} "")

# Test discovery and the build steps that run a built program go through it.
if(QEL_CROSS_EMULATOR)
  separate_arguments(CMAKE_CROSSCOMPILING_EMULATOR UNIX_COMMAND "${QEL_CROSS_EMULATOR}")
endif()
