# The tablet-service pages as the QML module Tarnis.Services: WiFi, mobile network, date and
# time, update with its older-versions and USB panels, about page; the update list over HTTPS.
qt_add_library(tarnis_services_ui STATIC)
qt_add_qml_module(tarnis_services_ui
  URI Tarnis.Services
  VERSION 1.0
  OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/Tarnis/Services
  SOURCES
    ReglagesMaj.h ReglagesMaj.cpp InfoVersions.h InfoVersions.cpp EntreesVersions.h EntreesVersions.cpp
    CanvasWifi.h CanvasWifi.cpp CanvasGsm.h CanvasGsm.cpp CanvasDateHeure.h CanvasDateHeure.cpp
    CanvasMaj.h CanvasMaj.cpp CanvasAncienneVersions.h CanvasAncienneVersions.cpp
    CanvasMajUsb.h CanvasMajUsb.cpp CanvasAPropos.h CanvasAPropos.cpp LiensServices.h LiensServices.cpp
  QML_FILES
    qml/PageWifi.qml qml/PageGsm.qml qml/PageDateHeure.qml qml/PageMaj.qml qml/PanneauMajUsb.qml
    qml/PanneauAnciennesVersions.qml qml/PageAPropos.qml qml/BoutonService.qml qml/Chargement.qml qml/Champ.qml)
qt_add_resources(tarnis_services_ui "credits" PREFIX "/" FILES
  Credits/Qt.png Credits/nlohmann-json.png Credits/libcurl.png Credits/Clipper.png Credits/GLU.png Credits/Bullet.png)
target_include_directories(tarnis_services_ui PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(tarnis_services_ui PUBLIC
  tarnis_services tarnis_shell tarnis_ntrip tarnis_foundations_ui tarnis_foundations tarnis_platform
  Qt6::Core Qt6::Gui Qt6::Network Qt6::Qml Qt6::Quick)
set_property(GLOBAL APPEND PROPERTY TARNIS_BIBLIOTHEQUES tarnis_services_ui)
tarnis_module_qml(tarnis_services_ui Tarnis.Services)
