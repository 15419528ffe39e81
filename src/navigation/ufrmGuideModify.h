#pragma once
#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// One guide article's title and text: changed in place, or added as a new article of the
// same section.
class TfrmGuideModify : public QWidget {
    Q_OBJECT
public:
    explicit TfrmGuideModify(QWidget* parent = nullptr);

    // Shows the window with the article of that id (decimal text) of a guide table.
    void OpenArticle(const QString& table, const QString& id);
    // Loads the article into the fields; an id with no article leaves them as they are.
    void Load();
    const QString& tableName() const { return tableName_; }
    const QString& articleId() const { return articleId_; }

public slots:
    void btnAddClick();
    void btnModifyClick();
    void btnCloseClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* edTitle = nullptr;
    QPlainTextEdit* memContent = nullptr;
    QLabel* lblMsg = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnModify = nullptr;
    QPushButton* btnClose = nullptr;
    QString tableName_;
    QString articleId_;
};
