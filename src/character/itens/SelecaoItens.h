#pragma once
// What a ledger row loaded into the operation panel allows, the identification request
// sent to the master, the inherent bonuses an item grants and the texts of a hand-over
// to another character. Pure rules; the form applies them to its widgets.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace SelecaoItens {

// The title row and a transfer shown in the grid cannot be selected.
bool Selecionavel(const QString &origem, const QString &somaGrade);

// The question asked on selecting an unidentified row ("" for any other row).
QString PerguntaNaoIdentificado(const QString &origem);

// The charges box: hidden at CONSUMO 1 or below; otherwise its label.
std::optional<QString> RotuloCargas(const QString &consumo);

// The load and float boxes by the row's origin.
struct TCaixas {
    bool cargaHabilitada = true, cargaLimpa = false, flutuaHabilitada = true;
    bool aplicaOculto = false;      // BtnSetITM stays hidden (a sale)
    bool valorNaQuantidade = false; // a money row shows its VALOR in the quantity box
};
TCaixas Caixas(const QString &origem);

// Whether the delete button shows: the master and a non-player character always; a
// player only for an unused purchase or acquisition with its charges full, when the
// campaign lets players delete.
struct TExclusao {
    QString origem, qtde, atual, cargas, cargasCatalogo;
    bool mestre = false, pdm = false, delItens = false;
};
bool PodeExcluir(const TExclusao &e);

// The custom layout: a weapon (unless the campaign keeps customising for the master and
// the user is a player), a shield, ammunition or a name with "*" (a player's weapon
// stays closed under that rule whatever its name), never an unidentified or magic item
// (a catalogue MAGICO above 0; "0" marks a mundane one).
struct TCustom {
    QString classificacao, item, origem, magico;
    bool customMestre = false, mestre = false, pdm = false;
};
bool MostraCustom(const TCustom &c);

// --- identification request ----------------------------------------------------------

struct TPericiaEntrada {
    int id = 0;
    double bonus1 = 0, bonus2 = 0, bonus3 = 0;
    QString habilidade;     // its key ability ("Destreza", "INT"...)
};

struct TAvaliacao {
    QString nome;
    qint64 idPer = 0, idLinha = 0;
    bool lupa = false, luz = false, escuro = false, biblioteca = false, auxilio = false;
    bool detectarMagia = false, identificacao = false;
    bool bardo = false;
    int bonusBardo = 0;
    bool avaliacao = false, arcano = false, historia = false, identificarMagia = false, procurar = false;
    QList<TPericiaEntrada> pericias;
    // The modifier of an ability by its three upper-case letters (FOR ... CAR).
    std::function<int(const QString &sigla)> modificador;
};

// Skill k's roll: its three bonuses, its key ability's modifier and one d20; "" when
// the character lacks it.
QString RolagemPericia(const TAvaliacao &a, int idPericia);

// "|IDT|" with the character, the row and every chosen condition and test in order.
QString ComandoIdentificacao(const TAvaliacao &a);

// --- inherent bonuses -------------------------------------------------------------------

bool TemInerente(const QString &custom);
// The [Niveis] keys and values a CUSTOM grants, in the sheet's order.
QList<QPair<QString, QString>> ChavesInerentes(const QString &custom);
bool InerenteInteligencia(const QString &custom);
// The row's name once used: "Compra do " + its name, unless it says so already.
QString NomeCompra(const QString &item);

// --- hand-over to another character -----------------------------------------------------

struct TTextosTransferencia {
    QString doador, receptor;
};
// The texts by the choice's position (0-4); `dinheiro` for a money row; the receiver's
// text and the money texts cut at 200 characters.
TTextosTransferencia TextosTransferencia(int posicao, bool dinheiro, const QString &receptor, const QString &doador);
// The note kept on the giver's row when only part of it goes (leading blank).
QString NotaParcial(int posicao, const QString &receptor);

// What the transfer panel holds when "Tranferir" is clicked.
struct TPainelTransferencia {
    qint64 idLinha = 0;             // 0: no row selected
    QString origem, item, atual;
    qint64 receptor = 0;            // 0: no ally selected
    QString nomeReceptor, nomeDoador;
    int posicao = -1;               // CmbTransf's choice, -1 for none
    QString valor;                  // EdtVlrTrans as typed
    double saldo = 0;               // the money shown
    bool pdm = false;
    // From the catalogue row of the item: its ITEM, IDENTIFICAR and SIMILAR.
    QString catalogoItem, catalogoIdentificar, catalogoSimilar;
};

// The server call a click makes, or the alert it shows (and the control to focus).
struct TTransferencia {
    QString alerta, foco;
    bool dinheiro = false;
    double quantidade = 0;
    QStringList textos;             // giver's text, receiver's text, name received, true name
};
TTransferencia PreparaTransferencia(const TPainelTransferencia &p);

}
