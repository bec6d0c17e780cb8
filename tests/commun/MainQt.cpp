/*
 * Runs the GoogleTest cases under a QCoreApplication, which gives them Qt events without needing a
 * display.
 */
#include "FilPrincipal.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("Tarnis"));
    QCoreApplication app(argc, argv);
    FilPrincipal::Initialiser();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
