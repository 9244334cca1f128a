/*
 * Builds the "Sobre o Tavro" dialog and the link button that opens it. The constructor lays out
 * the name, version, description, rules origin and licence notice from top to bottom, then fills a
 * read-only box with the text TextoLicenca reads from the resources compiled into the program.
 * BotaoSobre supplies the button. Each click creates a fresh dialog, runs it modally and destroys
 * it on closing, so nothing is kept between openings.
 */
#include "Sobre.h"

#include "FrmLogin.h"
#include "Janelas.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A resource that can't be opened gives an empty string, not an error, so the dialog still opens.
// Whitespace at both ends is trimmed, which is why TextoLicenca adds back a single line break.
QString Recurso(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
}

}

QString TFrmSobre::TextoLicenca()
{
    // The licence stays in English, as it must be reproduced; what it covers is told in
    // Portuguese above it.
    return Recurso(QStringLiteral(":/licenca/OGL.txt")) + QLatin1Char('\n');
}

TFrmSobre::TFrmSobre(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmSobre"));
    setWindowTitle(QStringLiteral("Sobre o Tavro"));
    resize(720, 560);

    auto *coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(24, 20, 24, 16);
    coluna->setSpacing(8);

    LbNome = new QLabel(QStringLiteral("Tavro"), this);
    LbNome->setObjectName(QStringLiteral("LbNome"));
    // The themes set every label's font, so the title's size goes in a sheet of its own.
    LbNome->setStyleSheet(QStringLiteral("font-size: 22pt; font-weight: bold;"));
    // Reads the same constant the sign-in form declares, so "26.06.11" there shows as "Versão
    // 26.06.11" here without a second copy to update.
    LbVersao = new QLabel(QStringLiteral("Versão %1").arg(QLatin1String(TFrmLogin::Versao)), this);
    LbVersao->setObjectName(QStringLiteral("LbVersao"));
    LbDescricao = new QLabel(QStringLiteral("Companheiro de mesa para campanhas de RPG d20, edição 3.5: personagens, "
                                            "magias, combates, criaturas e a mesa de jogo compartilhada."),
                             this);
    LbDescricao->setObjectName(QStringLiteral("LbDescricao"));
    LbDescricao->setWordWrap(true);
    auto *lbOrigem = new QLabel(
        QStringLiteral("De onde vêm as regras: os valores e textos de regras (classes, perícias, talentos, magias, "
                       "poderes, itens, criaturas e raças) vêm do System Reference Document 3.5, por meio de "
                       "conversões públicas desse documento, traduzidos e organizados para o português pela equipe "
                       "do Tavro."),
        this);
    lbOrigem->setObjectName(QStringLiteral("LbOrigem"));
    lbOrigem->setWordWrap(true);
    auto *lbLicenca = new QLabel(
        QStringLiteral("Licença: esses valores e textos de regras são Conteúdo de Jogo Aberto, usados sob a Open Game "
                       "License 1.0a, cujo texto integral segue abaixo em inglês, como a licença exige. O programa, "
                       "seus textos de tela, o nome e o logotipo do Tavro não são Conteúdo de Jogo Aberto."),
        this);
    lbLicenca->setObjectName(QStringLiteral("LbLicenca"));
    lbLicenca->setWordWrap(true);

    MemoLicenca = new QPlainTextEdit(this);
    MemoLicenca->setObjectName(QStringLiteral("MemoLicenca"));
    MemoLicenca->setReadOnly(true);
    MemoLicenca->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    MemoLicenca->setPlainText(TextoLicenca());

    BtnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    BtnFechar->setObjectName(QStringLiteral("BtnFechar"));
    // Makes Enter close the dialog as a click does.
    BtnFechar->setDefault(true);
    connect(BtnFechar, &QPushButton::clicked, this, &QDialog::accept);
    auto *rodape = new QHBoxLayout;
    rodape->addStretch(1);
    rodape->addWidget(BtnFechar);

    coluna->addWidget(LbNome);
    coluna->addWidget(LbVersao);
    coluna->addWidget(LbDescricao);
    coluna->addSpacing(8);
    coluna->addWidget(lbOrigem);
    coluna->addWidget(lbLicenca);
    // The only widget with a stretch factor, so the licence text takes the extra height when the
    // dialog grows.
    coluna->addWidget(MemoLicenca, 1);
    coluna->addLayout(rodape);
}

namespace Shell {

QToolButton *BotaoSobre(QWidget *pai)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QStringLiteral("BtnSobre"));
    b->setText(QStringLiteral("Sobre o Tavro"));
    b->setCursor(Qt::PointingHandCursor);
    // The button is also the connection's context, so the captured pointer can't be used after the
    // button is destroyed.
    QObject::connect(b, &QToolButton::clicked, b, [b] {
        // The window is looked up at the click, not at creation, so the dialog gets the right
        // parent even if a layout has moved the button since.
        TFrmSobre sobre(b->window());
        Shell::AbrirDialogo(&sobre);
        // Blocks until the dialog closes, which keeps the local object alive while it is on
        // screen.
        sobre.exec();
    });
    return b;
}

}
