#pragma once
// A shape's special attacks and qualities without widgets: each row's complement with its
// save difficulty and damage, which rows the shape method registers, the fast healing it
// keeps and the page's texts.

#include <QString>
#include <QVector>
#include <QStringList>

#include <array>

namespace Formas {

// One row of dados.especiais.
struct TEspecialForma {
    QString id, aq, nome, complemento, beneficios, teste, habCd, efeito, qtdDado, dado, xfor;
};

// "Veneno (Fortitude CD 15 1d6 For) Dano: 1d6+4": the difficulty 10 + the ability's
// modifier + half the hit dice, and the Strength part of the damage, fractions dropped.
// qtdDados is the dice count already evaluated.
QString ComplementoEspecial(const TEspecialForma &e, const std::array<int, 6> &modificadores, int dadosVida,
                            const QString &qtdDados);
// Whether the shape method registers a row of this kind: none for "Alterar-se" and
// "Metamorfose Tórrida", all for "Alterar Forma" and the wild shapes, attacks only otherwise.
bool RegistraEspecialForma(const QString &metodo, const QString &aq);
// The fast healing the shape keeps from a row (0 when none): its "Cura Acelerada" or
// "Regeneração" amount under "Alterar Forma" and the wild shapes.
int CuraAceleradaForma(const QString &metodo, const TEspecialForma &e);

// The registered specials in the creature table's layout (id, kind, name, complement).
struct TEspeciaisForma {
    QVector<QStringList> tabela;
    int curaAcelerada = 0;
    QString ataques() const;    // "-" when none
    QString qualidades() const; // keeps its final ", "
};
TEspeciaisForma EspeciaisForma(const QVector<TEspecialForma> &linhas, const QString &metodo,
                               const std::array<int, 6> &modificadores, int dadosVida);

}
