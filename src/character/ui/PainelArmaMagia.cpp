/*
 * Builds the controls for one weapon attack and converts between them and a TArmaMagia: Aplica
 * writes the settings into the controls, Le collects them again. For the combos both go by the
 * text shown, not by position, so a list may be reordered, but an item whose text changes no
 * longer matches settings holding the old one. The weapon combo starts empty, so PreencheArmas has
 * to run before Aplica can select a weapon.
 */
#include "PainelArmaMagia.h"

#include "Campos.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

QComboBox *comboArma(QWidget *pai, const char *nome, const QStringList &itens)
{
    auto *c = new QComboBox(pai);
    c->setObjectName(QLatin1String(nome));
    c->addItems(itens);
    return c;
}

// The button group, not the layout, decides which radios exclude each other. All of them share the
// panel as parent, so without separate groups checking an ability would uncheck the base and the
// attack kind.
QRadioButton *radioArma(QWidget *pai, const char *nome, const QString &texto, QButtonGroup *grupo, QHBoxLayout *linha)
{
    auto *r = new QRadioButton(texto, pai);
    r->setObjectName(QLatin1String(nome));
    grupo->addButton(r);
    linha->addWidget(r);
    return r;
}

// Eleven texts, "0" to "10", so a bonus is matched as plain digits: "3" is found, "+3" is not.
QStringList zeroADez()
{
    QStringList r;
    for (int i = 0; i <= 10; ++i)
        r << QString::number(i);
    return r;
}

}

TPainelArmaMagia::TPainelArmaMagia(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("PArma"));
    setFrameShape(QFrame::StyledPanel);
    auto *g = new QGridLayout(this);
    auto *titulo = new QLabel(QStringLiteral("Ataques de Arma Mágica"), this);
    titulo->setObjectName(QStringLiteral("LbArma"));
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);
    g->addWidget(titulo, 0, 0, 1, 4);

    auto *lbArma = new QLabel(QStringLiteral("Arma:"), this);
    CmbArma = comboArma(this, "CmbArma", {});
    lbArma->setBuddy(CmbArma);
    g->addWidget(lbArma, 1, 0);
    g->addWidget(CmbArma, 1, 1, 1, 3);

    auto *lbDano = new QLabel(QStringLiteral("Dano:"), this);
    EdtDD = new QLineEdit(this);
    EdtDD->setObjectName(QStringLiteral("EdtDD"));
    EdtDD->setMaximumWidth(60);
    Campos::Numerico(EdtDD, 0, 99);
    lbDano->setBuddy(EdtDD);
    QStringList dados = Magias::DadosArma();
    // The dice are offered in the reverse of the order DadosArma gives; selection goes by text, so
    // Aplica and Le are unaffected.
    std::reverse(dados.begin(), dados.end());
    CmbDD = comboArma(this, "CmbDD", dados);
    g->addWidget(lbDano, 2, 0);
    g->addWidget(EdtDD, 2, 1);
    g->addWidget(CmbDD, 2, 2);

    auto *lbAC = new QLabel(QStringLiteral("Bônus Mágico de Ataque:"), this);
    CmbAC = comboArma(this, "CmbAC", zeroADez());
    lbAC->setBuddy(CmbAC);
    auto *lbDN = new QLabel(QStringLiteral("Bônus Mágico de Dano:"), this);
    CmbDN = comboArma(this, "CmbDN", zeroADez());
    lbDN->setBuddy(CmbDN);
    g->addWidget(lbAC, 3, 0);
    g->addWidget(CmbAC, 3, 1);
    g->addWidget(lbDN, 4, 0);
    g->addWidget(CmbDN, 4, 1);

    // Makes one row of choices: the caption in column 0, a horizontal layout over columns 1 to 3,
    // and the group that keeps the row to one checked radio.
    const auto grupo = [this, g](int linha, const QString &rotulo) {
        g->addWidget(new QLabel(rotulo, this), linha, 0);
        auto *l = new QHBoxLayout;
        g->addLayout(l, linha, 1, 1, 3);
        return std::pair{new QButtonGroup(this), l};
    };
    auto [base, lBase] = grupo(5, QStringLiteral("Base:"));
    RbBBA = radioArma(this, "RbBBA", QStringLiteral("BBA"), base, lBase);
    RbNC = radioArma(this, "RbNC", QStringLiteral("NC"), base, lBase);
    auto [atr, lAtr] = grupo(6, QStringLiteral("Atributo:"));
    RbForA = radioArma(this, "RbForA", QStringLiteral("FOR"), atr, lAtr);
    RbCarA = radioArma(this, "RbCarA", QStringLiteral("CAR"), atr, lAtr);
    RbSabA = radioArma(this, "RbSabA", QStringLiteral("SAB"), atr, lAtr);
    RbIntA = radioArma(this, "RbIntA", QStringLiteral("INT"), atr, lAtr);
    RbDesA = radioArma(this, "RbDesA", QStringLiteral("DES"), atr, lAtr);
    auto [tipo, lTipo] = grupo(7, QStringLiteral("Ataque:"));
    RbNorm = radioArma(this, "RbNorm", QStringLiteral("Ataque Normal"), tipo, lTipo);
    RbTok = radioArma(this, "RbTok", QStringLiteral("Ataque de Toque"), tipo, lTipo);
    // Each group starts with a choice, so Le has a base, an ability and a kind to report even
    // before Aplica runs.
    RbBBA->setChecked(true);
    RbForA->setChecked(true);
    RbNorm->setChecked(true);

    BtnSetATQ = new QPushButton(QStringLiteral("Listar nos Ataques em Rolagens"), this);
    BtnSetATQ->setObjectName(QStringLiteral("BtnSetATQ"));
    BtnSetATQ->setCursor(Qt::PointingHandCursor);
    g->addWidget(BtnSetATQ, 8, 0, 1, 4);
    g->setColumnStretch(3, 1);
}

void TPainelArmaMagia::PreencheArmas(const QStringList &armas)
{
    // Later calls leave a filled list alone, which keeps the user's current weapon; an empty list
    // leaves the combo open to a later fill.
    if (CmbArma->count() == 0)
        CmbArma->addItems(armas);
}

void TPainelArmaMagia::Aplica(const Magias::TArmaMagia &a)
{
    // Settings without a weapon keep the one now selected. A name that is not in the list gives
    // index -1, which clears the selection, and Le then returns an empty weapon. The other combos
    // do the same, but also for an empty text.
    if (!a.arma.isEmpty())
        CmbArma->setCurrentIndex(CmbArma->findText(a.arma));
    EdtDD->setText(a.quantidade);
    Campos::Limpar(EdtDD);
    CmbDD->setCurrentIndex(CmbDD->findText(a.dado));
    CmbAC->setCurrentIndex(CmbAC->findText(a.ataque));
    CmbDN->setCurrentIndex(CmbDN->findText(a.dano));
    (a.baseBBA ? RbBBA : RbNC)->setChecked(true);
    // An ability text that matches none of the five leaves the earlier radio checked. Checking the
    // matching one unchecks the rest through the group.
    for (auto [r, nome] : {std::pair{RbIntA, "INT"}, {RbCarA, "CAR"}, {RbSabA, "SAB"}, {RbForA, "FOR"}, {RbDesA, "DES"}})
        if (a.atributo == QLatin1String(nome))
            r->setChecked(true);
    (a.toque ? RbTok : RbNorm)->setChecked(true);
}

Magias::TArmaMagia TPainelArmaMagia::Le() const
{
    Magias::TArmaMagia a;
    a.arma = CmbArma->currentText();
    a.quantidade = EdtDD->text().trimmed();
    a.dado = CmbDD->currentText();
    a.ataque = CmbAC->currentText();
    a.dano = CmbDN->currentText();
    // BBA is also the answer when neither radio is checked; only a checked NC alone gives false.
    a.baseBBA = RbBBA->isChecked() || !RbNC->isChecked();
    a.atributo.clear();
    // The first checked in this order, as the dice form reads the ability.
    for (auto [r, nome] : {std::pair{RbIntA, "INT"}, {RbCarA, "CAR"}, {RbSabA, "SAB"}, {RbForA, "FOR"}, {RbDesA, "DES"}})
        if (r->isChecked()) {
            a.atributo = QLatin1String(nome);
            break;
        }
    a.toque = RbTok->isChecked();
    return a;
}
