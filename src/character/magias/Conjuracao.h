#pragma once
// Casting a spell, manifesting a power or using a spell-like ability, without widgets: the
// rule checks in their fixed order, what the cast spends, the concentration test and the
// campaign's spell-DC roll, and the counters the cast leaves. A check that fails asks
// whether to go on; a "Sim" calls Conjura again with the step the answer resumes, and the
// checks below that step log and tell the master instead of asking.
//
//   Magias::TEstadoConjuracao estado;          // lives with the page
//   auto r = Magias::Conjura(pedido, estado, 0, portas);
//   if (r.saida == Magias::TSaidaConjuracao::Pergunta) ...   // answered later: Conjura(.., 2, ..)

#include "ListasMagia.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace Magias {

// One component entry: item id and how many a cast spends.
struct TEntradaComponente {
    qint64 item = 0;
    double quantidade = 0; // half a flask of holy water is 0,5
    bool operator==(const TEntradaComponente &) const = default;
};
// "5[1],9[1]" every entry is needed; "5[1] ou 9[1]" any one of them. An entry without an
// item id is dropped; a quantity may be a fraction written with a point (the comma parts the
// entries); one that is no number above 0 counts 1.
struct TComponentesMagia {
    QList<TEntradaComponente> entradas;
    bool alternativas = false;
};
TComponentesMagia LeComponentes(const QString &texto);

// One row of the caster's own item ledger (campanha.itens ID, ID_ITEM, ATUAL).
struct TLinhaInventario {
    qint64 id = 0;
    qint64 item = 0;
    double atual = 0;
};

// A spell-like ability of the character: origin key, spell id, uses text, uses left today.
struct THabilidadeSimilar {
    QString origem;
    qint64 idMagia = 0;
    QString usos;
    int restantes = 0;
};

// The item row that grants an ability (its charges).
struct TCargasItem {
    qint64 id = 0;
    int cargas = 0;
};

enum class TFonteConjuracao { Lista, Classe, Bruxo, Similares };

// Everything one call reads, taken from the page and the character when the button or an
// answer calls.
struct TPedidoConjuracao {
    qint64 idMagia = 0;
    QString nome;      // the spell's name (grid column 4)
    QString conjurador;
    int circulo = 0;   // the digits of the grid's circle text
    int circuloMax = 0;
    int aumentoMeta = 0;
    TFonteConjuracao fonte = TFonteConjuracao::Classe;
    qint64 idClasse = 0;
    bool mestre = false;
    // The character plays in a campaign: without one there is no master to tell.
    bool campanha = true;
    bool personagemJogador = true;

    // Slots: the grid's rows "Diárias" and "Conjuradas".
    std::array<int, 10> diarias{};
    std::array<int, 10> conjuradas{};
    QList<TPreparada> preparadas;
    QString edtPrep;   // the prepared count shown
    bool naoPrepara = false; // class OUTROS "Não Prepara"
    bool arcano = false;     // class MAG_TIPO "Arcanas", "Ambas" or "Add_Arc"

    // Powers (ID_ESC 20 to 25).
    bool poder = false;
    int pontosEscolhidos = 0;
    int custoBasePP = 0;
    int nivelManifestador = 0;
    int pontosRestantes = 0;

    // Components and focus.
    QString material, foco;
    bool dispensaComponente = false; // feat 235 or 1459
    QList<TLinhaInventario> inventario;
    std::function<int(qint64 item)> valorItem;      // VALOR of the rules item
    std::function<QString(qint64 item)> nomeItem;

    // Spell-like abilities: only from the sheet or a shape; the grid's entry index.
    bool similaresDaFicha = false;
    int indiceSimilar = -1;
    QList<THabilidadeSimilar> similares;

    // Targets: the panel shown, the names marked, each one's spell resistance.
    bool painelAlvos = false;
    QStringList marcados;
    std::function<int(const QString &nome)> rmAlvo;
    bool bandoPresente = false;
    QString testeRM;   // [Config] TesteRM
    QString rmMagia;   // the spell's RM

    // Concentration: the current action and the test-open flag; the Concentração total.
    QString acaoAtual;
    bool testeAberto = false;
    std::optional<int> concentracao;

    // The campaign's DC roll ([Config] CD 1) and the spell's save DC.
    bool rolaCD = false;
    int cd = 0;
};

// What lives between the calls of one cast (the page keeps it).
struct TEstadoConjuracao {
    bool checagens = true;      // clear while the test dialog restarts a cast
    bool resultadoTeste = true; // the last test's outcome
    QString nomeTeste;          // the test dialog's test name
    // What this cast already spent, so a resumed call spends nothing twice.
    bool gastouComponentes = false, gastouUsos = false, gastouCargas = false, gastouPontos = false;
};

// The world a cast touches; a false return is a refusal and stops the cast with the error.
class IPortasConjuracao {
public:
    virtual ~IPortasConjuracao() = default;
    virtual void Alerta(const QString &texto) = 0;
    virtual void Erro(const QString &texto) = 0;
    virtual void Pergunta(int numero, const QString &texto) = 0;
    // The turn log under the caster's name.
    virtual void Log(const QString &texto) = 0;
    // "#Atenção# ..." told to the campaign's master (a "MSG" command); false when refused.
    virtual bool AvisaMestre(const QString &texto) = 0;
    // One column of one of the caster's item rows.
    virtual bool GravaItem(qint64 idLinha, const QString &coluna, double valor) = 0;
    virtual std::optional<TCargasItem> LeCargas(qint64 idItem) = 0;
    // The sheet's [Dia] and [Magias] keys.
    virtual bool GravaPontos(int pontos) = 0;
    virtual bool GravaUsos(const QString &chave, int usos) = 0;
    virtual bool GravaContadores(qint64 idClasse, const QString &texto) = 0;
    virtual bool GravaPreparadas(const QList<TPreparada> &lista) = 0;
    // The test dialog with its request (test name, DC, bonus; no bonus keeps the last).
    virtual void AbreTeste(const QString &nome, int cd, std::optional<int> bonus) = 0;
    // The effect handed to its targets.
    virtual void Entrega(const QStringList &alvos, bool rolaRM) = 0;
    virtual void Desmarcar() = 0;
};

enum class TSaidaConjuracao {
    Recusada,  // an alert or an error ended it; nothing was counted
    Pergunta,  // a question is on screen
    Teste,     // the test dialog is open
    Falhou,    // the concentration failed: the slot is spent, nothing delivered
    Concluida, // delivered and counted
};

struct TResultadoConjuracao {
    TSaidaConjuracao saida = TSaidaConjuracao::Recusada;
    int pergunta = 0;               // the question asked
    QStringList alvos;              // the selected targets list
    bool rolaRM = false;
    bool refrescaEfeitos = false;
    std::array<int, 10> conjuradas{};
    QList<TPreparada> preparadas;
    QString edtPrep;
    QList<THabilidadeSimilar> similares;
    QList<TLinhaInventario> inventario;
};

// The test name and the question numbers the page registers.
inline QString TesteConcentracao() { return QStringLiteral("Teste de Concentração"); }
inline QString TesteCDMagia() { return QStringLiteral("CD da Magia"); }
// The step each "Sim" resumes (question 130's "Não" resumes 9).
int PassoDaPergunta(int pergunta);

TResultadoConjuracao Conjura(const TPedidoConjuracao &p, TEstadoConjuracao &e, int parte, IPortasConjuracao &io);

}
