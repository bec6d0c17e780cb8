#include "FilPrincipal.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

// These tests build items and pictures but draw nothing: the off-screen platform serves, even
// when the run asks for the X server. A connection to the server shared by a parallel run can
// fail under load, and the platform's failure aborts the process before any test runs.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication::setApplicationName(QStringLiteral("Tarnis"));
    QGuiApplication app(argc, argv);
    FilPrincipal::Initialiser();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
