/*
 * Builds an item tree from QML text and owns it on the C++ side, so a test can find controls by
 * object name. A failed load leaves a null root, makes every lookup return null and keeps the
 * error text.
 */
#pragma once
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QString>

#include <memory>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// Builds a small scene from QML text with the Tarnis.Fondations module, without a window.
class SceneQml
{
public:
    explicit SceneQml(const QString& qml)
    {
        moteur_.addImportPath(QStringLiteral(":/"));
        QQmlComponent c(&moteur_);
        c.setData(qml.toUtf8(), QUrl(QStringLiteral("qrc:/test/Scene.qml")));
        racine_.reset(qobject_cast<QQuickItem*>(c.create()));
        erreurs_ = c.errorString();
    }
    QQuickItem* Racine() const { return racine_.get(); }
    QString Erreurs() const { return erreurs_; }
    template <typename T = QObject> T* Trouver(const QString& nom) const
    {
        return racine_ ? racine_->findChild<T*>(nom) : nullptr;
    }

private:
    // Declared before racine_ so that it is destroyed after it: items must not outlive their
    // engine.
    QQmlEngine moteur_;
    std::unique_ptr<QQuickItem> racine_;
    QString erreurs_;
};
