#pragma once
// The damage form's picture of an incoming attack: the armour class it is weighed
// against, hit or miss, graze and critical, the cuts for creatures immune to critical
// hits and for elemental resistances, the summary texts, the massive-damage threshold,
// the miss flavour with the wear it causes, and the test the form must ask for. Plain
// functions over the record's values and the target's; the form shows what they give.

#include "Mitigacao.h"
#include "RegistroAtaque.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

namespace Recepcao {

// The fields of an attack record the damage form reads; an absent field is empty.
struct TAtaqueRecebido {
    QString alv, atc, nm, tp, ac, cr, dn, dc, rm, nid, dele, qb, ele, ext, ddn, ddc, eft, pos;
    QString fort, ref, von;
    bool temFort = false, temRef = false, temVon = false;
    bool toque = false;     // "<TQ>"
    bool surpresa = false;  // "<SP>"
    bool magia = false;     // "|MAG|"
};
// The fields of a record read by the record's own reader.
TAtaqueRecebido LerAtaque(const Registro::TRegistro &registro);
TAtaqueRecebido LerAtaque(const QString &registro);

// The armour class of an armour-class text ("17 T:12 S:14") for a plain, touch or
// flat-footed attack; 10 when the piece is no whole number.
int CAAlvo(const QString &caTexto, bool toque, bool surpresa);

// Dodge bonus against the attacker named in the dodge-opponent list.
int BonusEsquiva(bool oponenteNaLista, const QStringList &talentos, const QList<QPair<QString, int>> &classes);

// Massive-damage threshold by a size name (the first size the text holds); none when it
// names no size.
std::optional<int> LimiarPorTamanho(const QString &tamanho);
std::optional<int> LimiarPorIndice(int indiceTamanho);

// The campaign's house rules the form reads.
struct TRegrasDano {
    int ca = 0;  // 0 none, 1 half base attack, 2 defensive roll, 3 both
    bool defTer = false, raspao = false, danoMacico = false, macicoTamanho = false, itensQuebram = false;
};

// The target as the copy that controls it sees it.
struct TAlvoDano {
    QString caTexto;
    bool flagToque = false;  // the character's own armour-class state
    // It keeps its armour class when caught flat-footed ("[SUR]" of the uncanny dodge): a
    // surprise attack is judged against its normal armour class.
    bool mantemCASurpresa = false;
    bool imuneCritico = false;
    int rm = 0;
    int bba = 0;  // base attack bonus, for the half-base rule
    std::optional<int> limiarTamanho;
    // Miss flavour and wear: natural armour, armour and shield bonuses; hardness and item
    // ids of the worn armour and shield; an NPC's copy wears nothing.
    int natural = 0, armadura = 0, escudo = 0;
    int durezaArmadura = 0, durezaEscudo = 0;
    QString idArmadura, idEscudo;
    bool pdm = false;
    // Its own save totals when this copy knows them (a tracker creature's row): the save
    // test of a spell or special attack starts from them.
    std::optional<int> fort, ref, von;
};

struct TEstadoDano {
    bool primeira = true;            // first build: no defensive roll came back yet
    std::optional<int> caDigitada;  // typed into the armour-class field
    std::optional<int> defesa;      // the defensive roll's result
    QString reducao;                 // the reduction field's text
    int esquiva = 0;
    bool mestre = false;
    bool testar = false;  // vTestar
};

// A test the form hands to the test form.
struct TPedidoDano {
    QString titulo;
    int cd = 0;
    int bonus = 0;
    QString chaveLinha;  // the tracker row it is about (column 25); empty for the sheet's
};

struct TMontagemDano {
    int ca = 10;
    int critico = 0, normal = 0, reducao = 0;
    int corteNid = 0, elemental = 0;
    bool acerto = false, raspao = false;
    std::optional<TPedidoDano> defesa;  // asked before anything else is built
    bool mostraCritico = false, marcaNormal = false;
    QString total, aviso, redAtq, nega;
    bool layoutAcerto = false;  // hit layout; else the miss layout
    bool pendente = false, vNega = false;
    int limiar = 999999;
    int contagem = 30;
    std::optional<TPedidoDano> teste;  // the save after a hit
    QString falha;                      // miss flavour line
    QStringList desgaste;               // campanha.itens ids that take a hit
};

TMontagemDano MontaDano(const TAtaqueRecebido &a, const TAlvoDano &alvo, const TRegrasDano &regras,
                        const TEstadoDano &estado, const QList<TEntradaMitigacao> &grade);

// The miss flavour and the items it wears.
struct TFalha {
    QString texto;
    QStringList desgaste;
};
TFalha FalhaAtaque(const TAtaqueRecebido &a, int ca, const TAlvoDano &alvo);

// The record's details, one line each.
QString Detalhe(const TAtaqueRecebido &a);

// The tracker rows an attack weighs against: the row whose key (column 25) equals the
// record's <POS>; by name (column 1 without its "... - " prefix, or column 4) only for a
// record without it. linhas: {column 1, column 4, column 25} for rows 1..n.
struct TLinhaAlvo {
    QString nome, desconhecido, chave;
};
QList<int> LinhasAlvo(const QList<TLinhaAlvo> &linhas, const QString &alv, const QString &pos);

}
