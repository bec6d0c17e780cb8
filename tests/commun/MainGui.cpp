/*
 * Runs the GoogleTest cases under a QGuiApplication, installing the relaunch handler first because
 * the constructor loads the platform plug-in.
 */
#include "RelanceAffichage.h"
#include "FilPrincipal.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    RelancerSiAffichageRefuse();
    QGuiApplication::setApplicationName(QStringLiteral("Tarnis"));
    QGuiApplication app(argc, argv);
    FilPrincipal::Initialiser();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
