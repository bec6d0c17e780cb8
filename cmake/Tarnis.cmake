# Shared helpers for the subsystem libraries, their tests and benchmarks.

# A plain or Qt library of one subsystem layer; it is linked into the terminal.
function(tarnis_bibliotheque nom)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${nom} STATIC ${A_SOURCES})
  target_include_directories(${nom} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${nom} PUBLIC ${A_LIBS})
  set_property(GLOBAL APPEND PROPERTY TARNIS_BIBLIOTHEQUES ${nom})
endfunction()

# Registers a QML module's plugin so that the terminal and QML tests can import it.
function(tarnis_module_qml cible uri)
  string(REPLACE "." "_" classe "${uri}")
  set_property(GLOBAL APPEND PROPERTY TARNIS_PLUGINS_QML ${cible}plugin)
  set_property(GLOBAL APPEND PROPERTY TARNIS_CLASSES_QML ${classe}Plugin)
  set_property(TARGET ${cible} PROPERTY TARNIS_CLASSE_QML ${classe}Plugin)
endfunction()

# A GoogleTest executable; QT selects a main() that owns a QCoreApplication, GUI a QGuiApplication,
# HORS_ECRAN a QGuiApplication on the off-screen platform (for tests that draw nothing).
function(tarnis_test nom)
  cmake_parse_arguments(A "QT;GUI;HORS_ECRAN" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${nom} ${A_SOURCES})
  if(A_HORS_ECRAN)
    target_link_libraries(${nom} PRIVATE tarnis_test_main_hors_ecran)
  elseif(A_GUI)
    target_link_libraries(${nom} PRIVATE tarnis_test_main_gui)
  elseif(A_QT)
    target_link_libraries(${nom} PRIVATE tarnis_test_main_qt)
  else()
    target_link_libraries(${nom} PRIVATE GTest::gtest_main)
  endif()
  target_link_libraries(${nom} PRIVATE ${A_LIBS} GTest::gtest GTest::gmock)
  target_include_directories(${nom} PRIVATE ${CMAKE_SOURCE_DIR}/tests/commun)
  # Test names without "# GetParam() = …": parameter bytes change at every listing.
  gtest_discover_tests(${nom} NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()

# A Google Benchmark executable, run by bench/run.
function(tarnis_benchmark nom)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${nom} ${A_SOURCES})
  target_link_libraries(${nom} PRIVATE ${A_LIBS} benchmark::benchmark benchmark::benchmark_main)
  target_include_directories(${nom} PRIVATE ${CMAKE_SOURCE_DIR}/tests/commun ${CMAKE_SOURCE_DIR}/bench/commun)
  set_target_properties(${nom} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  set_property(GLOBAL APPEND PROPERTY TARNIS_BENCHMARKS ${nom})
endfunction()

# A Qt Quick Test executable over the .qml files (tst_*.qml) of DOSSIER; MODULES are the
# subsystem QML module targets it imports. QML tests can step the frame loop by hand
# through the context object `plateformeTest` (frames(n, dt), temps()).
function(tarnis_test_qml nom)
  cmake_parse_arguments(A "" "DOSSIER" "SOURCES;LIBS;MODULES" ${ARGN})
  set(TARNIS_IMPORTS_QML "")
  set(plugins "")
  foreach(m IN LISTS A_MODULES)
    get_target_property(classe ${m} TARNIS_CLASSE_QML)
    string(APPEND TARNIS_IMPORTS_QML "Q_IMPORT_QML_PLUGIN(${classe})\n")
    list(APPEND plugins ${m} ${m}plugin)
  endforeach()
  configure_file(${CMAKE_SOURCE_DIR}/tests/commun/MainQuickTest.cpp.in
                 ${CMAKE_CURRENT_BINARY_DIR}/${nom}_main.cpp @ONLY)
  add_executable(${nom} ${CMAKE_CURRENT_BINARY_DIR}/${nom}_main.cpp ${A_SOURCES})
  target_include_directories(${nom} PRIVATE ${CMAKE_SOURCE_DIR}/tests/commun)
  target_link_libraries(${nom} PRIVATE ${plugins} ${A_LIBS} tarnis_platform
    Qt6::QuickTest Qt6::Quick Qt6::Qml Qt6::Quick3D)
  add_test(NAME ${nom} COMMAND ${nom} -input ${A_DOSSIER})
  set_tests_properties(${nom} PROPERTIES TIMEOUT 300 ENVIRONMENT "QT_QPA_PLATFORM=xcb")
endfunction()
