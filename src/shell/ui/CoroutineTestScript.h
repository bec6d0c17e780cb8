#pragma once
#include "CoroutineTest.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

// The developer's plug-in test screen: "btnInit", "btnStart", "btnStop" and the label "text"
// showing the last text received. Nothing in the window opens it.
class CoroutineTestScript : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit CoroutineTestScript(QQuickItem* parent = nullptr);
    ~CoroutineTestScript() override;

    Q_INVOKABLE void OnClickInit();
    Q_INVOKABLE void OnClickStart();
    Q_INVOKABLE void OnClickStop();

protected:
    void componentComplete() override;

private:
    void TexteRecu(const std::string& texte);

    std::unique_ptr<CoroutineTest> test_;
    bool abonne_ = false;
    // Posted texts must not reach a screen that is gone.
    std::shared_ptr<bool> vivant_ = std::make_shared<bool>(true);
};
