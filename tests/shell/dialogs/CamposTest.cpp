// The shared field checks: numbers only where a number belongs, the reason beside the
// field and never over other controls, and required fields marked.

#include "Campos.h"
#include "Mensagem.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A page with a numeric field in a row between other controls, as forms lay them out.
struct TPaginaCampos {
    QWidget pagina;
    QLineEdit *campo = nullptr;
    QPushButton *botao = nullptr;
    QLabel *abaixo = nullptr;
    TPaginaCampos(bool emColuna)
    {
        auto *linha = new QHBoxLayout;
        campo = new QLineEdit;
        campo->setObjectName(QStringLiteral("EdtPDJQDT"));
        botao = new QPushButton(QStringLiteral("Adicionar"));
        linha->addWidget(new QLabel(QStringLiteral("Máximo de PDJ's")));
        linha->addWidget(campo);
        linha->addWidget(botao);
        if (emColuna) {
            auto *coluna = new QVBoxLayout(&pagina);
            coluna->addLayout(linha);
            abaixo = new QLabel(QStringLiteral("Outras Regras"));
            coluna->addWidget(abaixo);
        } else {
            pagina.setLayout(linha);
        }
        pagina.resize(600, 200);
        pagina.show();
    }
};

// No visible control of the page overlaps the note.
void NadaSobAnota(QWidget &pagina, QLabel *nota)
{
    QApplication::processEvents();
    for (QWidget *w : pagina.findChildren<QWidget *>()) {
        if (w == nota || !w->isVisible())
            continue;
        EXPECT_FALSE(w->geometry().intersects(nota->geometry())) << w->objectName().toStdString();
    }
}

TEST(Campos, ANumericFieldRefusesLettersAndSaysWhyBesideIt)
{
    for (bool emColuna : {true, false}) {
        SCOPED_TRACE(emColuna ? "numa coluna" : "numa linha");
        TPaginaCampos p(emColuna);
        Campos::Numerico(p.campo, 0, 99);
        QTest::keyClicks(p.campo, QStringLiteral("abc"));
        EXPECT_EQ(p.campo->text(), QString());
        EXPECT_EQ(Campos::Motivo(p.campo), QStringLiteral("Digite só números, de 0 a 99."));
        QLabel *nota = Campos::Nota(p.campo);
        EXPECT_TRUE(nota->isVisible());
        NadaSobAnota(p.pagina, nota);
        if (emColuna)
            EXPECT_GT(nota->geometry().top(), p.campo->geometry().bottom());
        else
            EXPECT_GT(nota->geometry().left(), p.campo->geometry().right());

        QTest::keyClicks(p.campo, QStringLiteral("1x2-"));
        EXPECT_EQ(p.campo->text(), QStringLiteral("12"));
        QTest::keyClicks(p.campo, QStringLiteral("7"));
        EXPECT_EQ(p.campo->text(), QStringLiteral("12")); // a third digit is past 99
        p.campo->setText(QStringLiteral("12"));
        QTest::keyClick(p.campo, Qt::Key_Backspace);
        EXPECT_TRUE(Campos::Motivo(p.campo).isEmpty());
        EXPECT_FALSE(nota->isVisible());
    }
}

TEST(Campos, NumberReadsOnlyAWholeNumberInRangeAndMarksTheRest)
{
    QWidget pagina;
    auto *coluna = new QVBoxLayout(&pagina);
    auto *campo = new QLineEdit;
    coluna->addWidget(campo);
    Campos::Numerico(campo, -500, 500);
    const struct {
        const char *texto;
        bool aceito;
        qint64 valor;
    } casos[] = {{"", false, 0},    {"abc", false, 0}, {"501", false, 0}, {"-501", false, 0},
                 {"-250", true, -250}, {" 42 ", true, 42}, {"4.5", false, 0}, {"0", true, 0}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        campo->setText(QLatin1String(c.texto)); // loaded or pasted: no key was refused
        qint64 valor = -1;
        EXPECT_EQ(Campos::Numero(campo, &valor), c.aceito);
        EXPECT_EQ(Campos::Motivo(campo).isEmpty(), c.aceito);
        if (c.aceito)
            EXPECT_EQ(valor, c.valor);
        EXPECT_EQ(campo->text(), QLatin1String(c.texto)); // what was typed stays for the fix
    }
    // A negative is typed where the range allows it.
    campo->clear();
    QTest::keyClicks(campo, QStringLiteral("-37"));
    EXPECT_EQ(campo->text(), QStringLiteral("-37"));
}

// A field whose list offers a word beside the numbers (the masterwork "OP" beside the
// enhancements) takes the word typed in any case, written as the list writes it; any other
// letter is still refused, and the reason names the word.
TEST(Campos, ANumericFieldWithAWordTakesTheWordTypedInAnyCase)
{
    QWidget pagina;
    auto *coluna = new QVBoxLayout(&pagina);
    auto *campo = new QLineEdit;
    coluna->addWidget(campo);
    Campos::Numerico(campo, 0, 99, QStringLiteral("OP"));
    const QString motivo = QStringLiteral("Digite só números, de 0 a 99, ou OP.");
    const struct {
        const char *digitado, *visto;
        bool recusado;
    } casos[] = {{"op", "OP", false}, {"Op", "OP", false}, {"OP", "OP", false}, {"o", "O", false},
                 {"12", "12", false}, {"opx", "OP", true},  {"1o", "1", true},   {"oq", "O", true},
                 {"x", "", true},     {"123", "12", true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.digitado);
        campo->clear();
        Campos::Limpar(campo);
        QTest::keyClicks(campo, QLatin1String(c.digitado));
        EXPECT_EQ(campo->text(), QLatin1String(c.visto));
        EXPECT_EQ(Campos::Motivo(campo), c.recusado ? motivo : QString());
    }
    // Leaving the field: the word passes, a number out of range is marked.
    campo->setText(QStringLiteral("OP"));
    Campos::Marcar(campo, motivo);
    emit campo->editingFinished();
    EXPECT_TRUE(Campos::Motivo(campo).isEmpty());
    campo->setText(QStringLiteral("150"));
    emit campo->editingFinished();
    EXPECT_EQ(Campos::Motivo(campo), motivo);
}

TEST(Campos, AHintUnderAFieldInARowTakesItsOwnLineInsteadOfCoveringControls)
{
    TPaginaCampos p(true);
    Campos::Marcar(p.campo, QStringLiteral("Digite o nome do personagem para criá-lo."));
    QLabel *nota = Campos::Nota(p.campo);
    ASSERT_TRUE(nota->isVisible());
    NadaSobAnota(p.pagina, nota);
    EXPECT_GT(p.abaixo->geometry().top(), nota->geometry().bottom());
}

TEST(Campos, RequiredFieldsAreMarkedOnTheirLabelOrPlaceholder)
{
    QWidget pagina;
    auto *coluna = new QVBoxLayout(&pagina);
    auto *rotulo = new QLabel(QStringLiteral("DDD e Celular"));
    auto *fone = new QLineEdit;
    rotulo->setBuddy(fone);
    auto *chave = new QLineEdit;
    chave->setPlaceholderText(QStringLiteral("Chave de Validação"));
    coluna->addWidget(rotulo);
    coluna->addWidget(fone);
    coluna->addWidget(chave);
    for (int vez = 0; vez < 2; ++vez) { // marking twice marks once
        Campos::Obrigatorio(fone);
        Campos::Obrigatorio(chave);
    }
    EXPECT_EQ(rotulo->text(), QStringLiteral("DDD e Celular *"));
    EXPECT_EQ(chave->placeholderText(), QStringLiteral("Chave de Validação *"));
    EXPECT_TRUE(Campos::EObrigatorio(fone));
    EXPECT_EQ(Campos::Legenda(&pagina)->text(), QStringLiteral("* Preenchimento obrigatório"));
}

}
