#pragma once
// The help button of the dice form: for the chosen roll kind either a page of the rules
// browser, a fixed text for the message dialog, or nothing.

#include <QString>

#include <functional>

namespace Ajuda {

// Reading kinds of the rules browser.
inline constexpr int LeituraAcao = 0;
inline constexpr int LeituraTopico = 12;
inline constexpr int LeituraPericia = 15;

struct TAjuda {
    enum Tipo { Nada, Leitura, Mensagem };
    Tipo tipo = Nada;
    // A page: its id, its name and its reading kind.
    QString id;
    QString nome;
    int leitura = 0;
    // A message.
    QString texto;
};

struct TPedidoAjuda {
    int rAcao = 0;
    QString tipo;              // the text of the roll kind list
    // Attacks: the weapon record, the note of the chosen attack line and whether the
    // attack comes from the sheet (or a shape using the character's weapons).
    QString QrArma;
    QString nota;
    bool daFicha = false;
};

// The help of a roll kind. `idPericia` finds a skill's id by its name (0 when unknown).
TAjuda AjudaRolagem(const TPedidoAjuda &p, const std::function<int(const QString &nome)> &idPericia);

// The two group-luck texts, headed by the kind in upper case.
QString TextoSorteD20(const QString &tipo);
QString TextoSorteD100(const QString &tipo);

}
