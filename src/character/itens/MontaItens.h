#pragma once
// The staged load of a character's ledger (TFrmItens.MontaItem and TMontaItemTimer): a
// page of rows per tick into the 17-column grid (modes 0 and 2) or the held-items table (mode
// 1), then the final step: starting resources for a new character, carried load, money
// balance, body-slot choices, load category and damage markers. Everything the page
// shows comes out as values through IPaginaItens; the body-slot lists go through
// IEspacosItens. Nothing widget-bound lives here.
//
//   TMontaItens m(fonte, pagina, espacos);
//   m.MontaItem(0);
//   while (m.EmAndamento()) m.Tick();   // the page's zero timer calls Tick
//
// A failed read is not an empty ledger: the load then ends as failed, computes and saves
// nothing of the final step, and in mode 1 tells the assembly so.

#include "ListaAtaques.h"
#include "CargaItens.h"
#include "LinhaItem.h"

#include <QJsonValue>
#include <QString>
#include <functional>

class QTimer;

// The history filters of the page.
enum class FiltroItens { Todos, Dinheiro, Atuais };

// What the load reads and writes beyond the rules database; the default goes through
// the facade (Uteis::SelectRows, Uteis::ServerSave, Uteis::ServerCall).
class IFonteItens {
public:
    virtual ~IFonteItens() = default;
    // Record text of up to `limite` rows of campanha.itens; a failure throws.
    virtual QString Linhas(const QString &campos, const QString &condicao, const QString &limite) = 0;
    // NOME of campanha.personagem; "" when unknown.
    virtual QString NomePersonagem(const QString &id) = 0;
    // INICIAL of dados.classe.
    virtual QString InicialClasse(const QString &idClasse) = 0;
    // The ids of the rows CriarRecursosIniciais created, in order; a refusal throws.
    virtual QJsonValue CriarRecursosIniciais(const QString &idPer, const QString &linhasJson) = 0;
    virtual void GravaColuna(const QString &id, const QString &coluna, const QString &valor) = 0;
    // The open character's sheet saved (Uteis::GravaFicha); false when not written.
    virtual bool GravaFicha() = 0;
    // 1 .. n; 0 when n <= 0.
    virtual int RollDie(int n) = 0;
};

// The body slots as the page lists them; filled by the equipment page.
class IEspacosItens {
public:
    virtual ~IEspacosItens() = default;
    // Every list emptied with its one empty entry (mode 0).
    virtual void Limpa() = 0;
    // A held row offered in the slot its catalogue entry matches.
    virtual void Oferece(const QString &idItem, const QString &nome) = 0;
    // A starting package item put on: in its slot's list and key (a finger item in Dedo1).
    virtual void Equipa(const QString &idItem, const QString &nome) = 0;
    // The saved choices selected, keys no longer offered emptied.
    virtual void AplicaEscolhas() = 0;
};

// What the page shows of a load.
struct TRotulosItens {
    QString carga;      // LbCarga: carried + " (Negada: " + excluded + ")"
    QString dinheiro;   // LbPO (filter "Todos" only)
    QString categoria;  // LbtpCarba
    CargaItens::TMarcador armadura;
    CargaItens::TMarcador escudo;
};

class IPaginaItens {
public:
    virtual ~IPaginaItens() = default;
    virtual void Aguarde(bool mostra) = 0;         // PAguarde, modes 0 and 2
    virtual void Rotulos(const TRotulosItens &r) = 0;
    virtual void Total(const QString &poTotal) = 0; // EdtTotal
};

// The load's results the character engine and the sheet read.
struct TResultadoCarga {
    double carregado = 0;
    double flutuante = 0;
    double negado = 0;
    double somaFlutuacao = 0;
    double saldo = 0;
    QString categoria = QStringLiteral("Leve");
    int penalidadeFlutuacao = 0;
    QString registroTamanho;
};

class TMontaItens {
public:
    TMontaItens(IFonteItens &fonte, IPaginaItens *pagina = nullptr, IEspacosItens *espacos = nullptr,
                const ICatalogoItens *catalogo = nullptr);
    ~TMontaItens();

    // Starts a load in mode 0 (full), 1 (assembly: held-items table only) or 2 (grid
    // keeping the body-slot lists). A new load during one starts again from the first row.
    void MontaItem(int tipo);
    // One page of rows; a page shorter than LinhasPorLeitura is followed by the final step.
    void Tick();

    bool EmAndamento() const { return m_andamento; }
    // The last load ended on a failed read.
    bool Falhou() const { return m_falhou; }
    int Modo() const { return m_modo; }

    FiltroItens filtro = FiltroItens::Todos;
    // Tells the assembly that a mode-1 load ended (true) or failed (false).
    std::function<void(bool ok)> fimMontagem;
    // A full load met weapons the attack list lacked and added them: the open character's
    // attacks are to be computed again (a weapon bought is an attack at once).
    std::function<void()> armasNovas;

    // The rows of the last load that ended: one that failed (the server away) leaves
    // the rows shown before it.
    const Grade &GradeItens() const { return m_gradeFalhou ? m_exibida : m_grade; }
    const QString &TiposArma() const { return m_tiposArma; }
    const QString &NomesArma() const { return m_nomesArma; }
    const QString &Cursor() const { return m_cursor; }
    // Pages read by the last load.
    int Leituras() const { return m_leituras; }
    const TResultadoCarga &Resultado() const { return m_resultado; }

    // A single-shot zero timer that calls Tick, for the page; created on first use.
    QTimer *Timer();
    IFonteItens &Fonte() { return m_fonte; }
    const TRotulosItens &Rotulos() const { return m_rotulos; }

private:
    void pagina();
    void registro(const TLinhaItem &l);
    void termina(bool ok);
    void finalModo1();
    void final();
    void recursosIniciais();
    void carga();
    void saldo();
    void categoria();
    void marcadores();
    QString transferencia(const TLinhaItem &l) const;
    static void possuida(const TLinhaItem &l, const QString &classe, QVector<QStringList> &itens);

    IFonteItens &m_fonte;
    IPaginaItens *m_pagina;
    IEspacosItens *m_espacos;
    const ICatalogoItens &m_catalogo;
    QTimer *m_timer = nullptr;

    int m_modo = 0;
    bool m_andamento = false;
    bool m_falhou = false;
    int m_leituras = 0;
    QString m_cursor = QStringLiteral("0");
    Grade m_grade;
    Grade m_exibida;
    bool m_gradeFalhou = false;
    QString m_tiposArma;
    QString m_nomesArma;
    QList<ListaAtaques::TArmaPossuida> m_armas; // the held weapons the last load met
    QVector<QStringList> m_possuidos; // the held-items table a full load rebuilds
    double m_comprasVendas = 0;
    TResultadoCarga m_resultado;
    TRotulosItens m_rotulos;
};

// The results of the last finished load, for the character engine.
TResultadoCarga &CargaAtual();

namespace MontaItens {

// Rows per server read: a played character's whole ledger is one or two round trips.
inline constexpr int LinhasPorLeitura = 250;

// The facade as IFonteItens.
IFonteItens &FontePadrao();

// The four kinds the transfer texts name.
QString TextoTransferencia(const QString &idItem);

// The coins option (TPesoPOTimer): [Persona] CargaPO written, a full reload, the sheet
// saved. Does nothing while the window is being built or a load runs.
void CargaPO(TMontaItens &monta, bool marcado);

}
