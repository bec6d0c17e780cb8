#include "FilPrincipal.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

// These tests build items and pictures but draw nothing: without a display (the build lists
// the tests before any X server runs) the off-screen platform serves.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication::setApplicationName(QStringLiteral("Tarnis"));
    QGuiApplication app(argc, argv);
    FilPrincipal::Initialiser();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
