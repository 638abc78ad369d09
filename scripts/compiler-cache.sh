# Sourced by the build scripts: lets ccache (which CMake uses where it is
# installed) serve every build folder of this clone from one cache. Paths
# are taken relative to the clone and the build folder's own name is left out
# of the key, so the program-only build in build-program/ reuses what the
# test build compiled in build/. Precompiled headers are cached too, which
# ccache does only when told that their macros and time stamps do not matter
# (the build's own headers carry neither).
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(pwd)}"
export CCACHE_NOHASHDIR=true
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
