# What keeps the builds short. Most of a file's compile time goes into
# parsing the same Qt, QCustomPlot and GoogleTest headers again; each compiler
# is spared that in the way that measured fastest for it.
#
# gcc compiles the files of each library or test program in batches (a unity
# build, about twice as fast): so the file-local names of two files of one
# target must differ, which the gcc build checks. It does not precompile
# headers: it loads the whole precompiled header for every file (over 300 MB
# with QtWidgets), which measured slower than parsing.
#
# clang compiles every file on its own, as clang-tidy reads the clang build's
# files one by one, with precompiled headers: clang reads from one only what
# a file uses. Only third-party headers go in: ours change too often to pay.
# Each set is compiled once, by a small library of its own that links what its
# headers need, and reused by every target of its kind:
#
#   solvane_precompile_headers(<target> core|widgets|charts [TESTS])
#     core     the standard library and Qt Core, for the models
#     widgets  and Qt Widgets, for the windows
#     charts   and QCustomPlot (which takes in Qt Print Support), for what
#              draws charts
#     TESTS    and GoogleTest with Qt Test (tests/CMakeLists.txt makes these sets)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT DEFINED CMAKE_UNITY_BUILD)
    set(CMAKE_UNITY_BUILD ON)
endif()

option(SOLVANE_PRECOMPILED_HEADERS "Precompile the third-party headers (clang only)" ON)
set(solvane_precompiling OFF)
if(SOLVANE_PRECOMPILED_HEADERS AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(solvane_precompiling ON)
    # Without a time stamp in it, the compiler cache can serve a precompiled
    # header and the files that use it.
    add_compile_options(-Xclang -fno-pch-timestamp)
endif()

set(solvane_precompiled_core
    <algorithm> <array> <functional> <map> <memory> <optional> <string> <vector>
    <QObject> <QString> <QStringList> <QList> <QHash> <QMap> <QVariant> <QDir> <QFile>
    <QFileInfo> <QDateTime> <QTimer> <QSettings>)
set(solvane_precompiled_widgets ${solvane_precompiled_core}
    <QApplication> <QWidget> <QDialog> <QLabel> <QPushButton> <QLineEdit> <QComboBox>
    <QCheckBox> <QRadioButton> <QGroupBox> <QBoxLayout> <QGridLayout> <QStackedWidget>
    <QTabWidget> <QPainter> <QImage> <QPixmap>)
set(solvane_precompiled_charts ${solvane_precompiled_widgets} <qcustomplot.h>)
set(solvane_precompiled_tests <gtest/gtest.h> <QTest> <QSignalSpy> <QTemporaryDir>)
set(solvane_precompiled_core_libraries Qt6::Core)
set(solvane_precompiled_widgets_libraries Qt6::Widgets)
set(solvane_precompiled_charts_libraries QCustomPlotQt6::QCustomPlotQt6)

# solvane_precompiled_headers_set(<kind> [TESTS]): the library that compiles a set.
function(solvane_precompiled_headers_set kind)
    if(NOT solvane_precompiling)
        return()
    endif()
    set(owner precompiled_${kind})
    set(headers ${solvane_precompiled_${kind}})
    set(libraries ${solvane_precompiled_${kind}_libraries})
    if(ARGV1 STREQUAL "TESTS")
        set(owner precompiled_${kind}_tests)
        list(APPEND headers ${solvane_precompiled_tests})
        list(APPEND libraries GTest::gtest)
    endif()
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled/${owner}.cpp
         CONTENT "// Compiles the precompiled headers of ${owner}.\n")
    add_library(${owner} OBJECT ${CMAKE_BINARY_DIR}/precompiled/${owner}.cpp)
    target_link_libraries(${owner} PRIVATE ${libraries})
    if(ARGV1 STREQUAL "TESTS")
        # Qt Test's headers without linking it: it defines the test's own
        # folder (QT_TESTCASE_BUILDDIR), which differs from test to test.
        target_include_directories(${owner} PRIVATE
            $<TARGET_PROPERTY:Qt6::Test,INTERFACE_INCLUDE_DIRECTORIES>)
        target_compile_definitions(${owner} PRIVATE QT_TESTLIB_LIB)
    endif()
    target_precompile_headers(${owner} PRIVATE ${headers})
endfunction()

function(solvane_precompile_headers target kind)
    if(NOT solvane_precompiling)
        return()
    endif()
    set(owner precompiled_${kind})
    if(ARGV2 STREQUAL "TESTS")
        set(owner precompiled_${kind}_tests)
    endif()
    target_precompile_headers(${target} REUSE_FROM ${owner})
endfunction()

solvane_precompiled_headers_set(core)
if(NOT SOLVANE_FUZZ)
    solvane_precompiled_headers_set(widgets)
    solvane_precompiled_headers_set(charts)
endif()
