#pragma once
#include <QWidget>

class QLabel;
class QTextEdit;

// The guide article reader: the article's title over its text.
class TfrmShowGuide : public QWidget {
    Q_OBJECT
public:
    explicit TfrmShowGuide(QWidget* parent = nullptr);
    QLabel* lblTitle = nullptr;
    QTextEdit* edtContent = nullptr;
};

// Loads article id (decimal text) of a guide table into the reader; an id with no
// article shows the title "没有该文章！" over an empty text.
void LoadGuideArticle(TfrmShowGuide& reader, const QString& id, const QString& table);
