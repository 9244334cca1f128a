#pragma once
// What the board's top-bar buttons and its roll-log panel decide without a window: whose
// roll and actions buttons "Rolagens" and "Ações" run, whose turn a player's "Finalizar
// o Turno" ends, the spells page's context word, and the log panel's sizes, font and
// docking.
//
//   switch (BotoesQuadro::Origem(Sessao().CallingFormName)) { case TOrigem::INI: ... }
//   p->resize(BotoesQuadro::Alarga(p->width()), p->height());

#include <QPoint>
#include <QString>

namespace BotoesQuadro {

// The form that opened the board, as the buttons forward to it: the first of "FrmINI",
// "FrmFichas", "FrmFormas", "FrmAliados" in the calling forms (whole items, case and
// blanks ignored).
enum class TOrigem { Nenhuma, INI, Fichas, Formas, Aliados };
TOrigem Origem(const QString &callingFormName);

// The sheet forms' context word for the spells page: "" for the tracker, "Ficha" otherwise.
QString ContextoFicha(const QString &callingFormName);

// A player's end of turn: his character's turn (the turn holder is "PDJ_" + his character
// id), his ally's (the turn holder is the acting owner), or nobody's.
enum class TFimTurno { Nenhum, Personagem, Aliado };
TFimTurno FimTurnoJogador(const QString &donoTurno, const QString &idPersonagem, const QString &donoAgindo);

// The roll-log panel's design values; nothing of them is stored.
constexpr int LarguraLog = 280;
constexpr int AlturaLog = 640;
constexpr int MargemLog = 20;
// The width steps (40, between 160 and 400) and the height steps (80, from 80 up to the
// form's height - 60 - the bar's height).
int Alarga(int largura);
int Estreita(int largura);
int Encolhe(int altura);
int Cresce(int altura, int alturaForm, int alturaBarra);
// The memo's font size for the size box's item: 6 + 4 x index (the empty tenth item 42).
int TamanhoFonte(int indice);
// Docked below the top bar, the right edge 20 pixels from the form's right edge; a
// settings strip 20 pixels below the panel's top.
QPoint Doca(int larguraForm, int larguraPropria, int alturaBarra);
QPoint DocaFaixa(int larguraForm, int larguraPropria, int topoPainel);

}
