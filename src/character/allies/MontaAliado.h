#pragma once
// The ally stat-block builder without its window: one creature as the ally of the open
// character (pet, companion, familiar, mount, summoned or controlled creature), computed on
// the creature builder's state and steps under the ally's own owner key, so that its
// benefit rows and active effects never mix with another owner's.
//
//   TMontaAliado m(form);             // form: what the allies form shows (IFormAliado)
//   m.entrada.tipo = "Familiar";      // kind, source, catalogue and class records, feats
//   m.MontaMON({"x", "x", "x", ...}); // or m.Remonta() after the actions changed effects

#include "EstadoCriatura.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <functional>
#include <memory>

class IRepositorioAtivos;

// What the builder reads of the allies form when a parameter is "x", and where it tells
// the user something.
class IFormAliado {
public:
    virtual ~IFormAliado() = default;
    // CmbDV, CmbMod, CmbARD, CmbARDBON: their texts; an empty text stands for no selection.
    virtual QString DadosVida() = 0;
    virtual QString Modelo() = 0;
    virtual QString Armadura() = 0;
    virtual QString BonusArmadura() = 0;
    // EdtFor .. EdtCar.
    virtual QString Atributo(int i) = 0;
    // EdtNome, the ally's name.
    virtual QString Nome() = 0;
    // Whether CmbLista and CmbCria have a selection.
    virtual bool ListaSelecionada() = 0;
    virtual bool CriaturaSelecionada() = 0;
    virtual void Alerta(const QString &texto) = 0;
    // The ally record's "PV" ("current/maximum" once saved or damaged; "" none).
    virtual QString RegistroPV() { return {}; }
    // EdtPV; the builder sets it with the hit-point edit flag (Sessao().vPVOcupado) raised.
    virtual void MostraPV(const QString &texto) { (void)texto; }
    // WBAliados: the page and the web pictures it may show.
    virtual void MostraPagina(const QString &html, const QStringList &imagens)
    {
        (void)html;
        (void)imagens;
    }
    // The ally's skill table, as the bestiary pane's (row i the skill of id i: id, name, kind,
    // ranks, key ability, -, other bonus, synergy bonus, untrained use, -); null: none.
    virtual QVector<QStringList> *Pericias() { return nullptr; }
    // LbPrc: "(spent/available)".
    virtual void MostraPontosPericia(const QString &texto) { (void)texto; }
    // The list item holding BtnFinaliza ("Finalizar o Turno").
    virtual void MostraFimTurno(bool visivel) { (void)visivel; }
    // TResize.
    virtual void IniciaRedimensionamento() {}
};

// One class of the master: id, levels, casting kind ("A", "D", "M", ...), caster level.
struct TClasseMestre {
    QString id;
    int nivel = 0;
    QString tipoConj;
    int nivelConj = 0;
};

// The master's data the ally reads.
struct TMestreAliado {
    QString idPersonagem;
    int nivel = 0;
    QVector<TClasseMestre> classes;
    QString talentos;              // feat ids, comma list
    QString raca;                  // race name
    std::array<double, 3> salvas{}; // base Fortitude, Reflex, Will
    double bba = 0;                 // base attack
    int modCon = 0, modDes = 0, modSab = 0;
    int pvMaximo = 0;               // maximum hit points (a familiar has half)
};

class IMestreAliado {
public:
    virtual ~IMestreAliado() = default;
    virtual TMestreAliado Mestre() = 0;
};

// The open character (the character engine's state and the session).
class TMestrePersonagem : public IMestreAliado {
public:
    TMestreAliado Mestre() override;
    // The character's maximum hit points, summed here when the sheet has not built it yet.
    static int PontosVidaMestre();
};

// What the allies form has chosen: the kind, the source list's entry, the catalogue row, the
// class row of added levels (empty without), and the feat table (id, name, detail), which
// the builder completes.
struct TEntradaAliado {
    QString tipo;    // "Animal", "Companheiro", "Controle", "Familiar", "Invocação", "Montaria", "" none
    QString fonte;   // "Companheiro Animal", "Servos Mephit", "Montaria Especial", "Licantropia", ...
    TRegistroCriatura registro;
    TRegistroCriatura registroClasse;
    QVector<QStringList> talentos;
};

struct TArgumentosAliado {
    QString qtdDv = QStringLiteral("x");
    QString modelo = QStringLiteral("x");
    QString atributos[6] = {QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x"),
                            QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x")};
    QString armadura = QStringLiteral("x");
    QString bonus = QStringLiteral("x");
};

// The values of one build the rendering half reads, and the texts it leaves program-wide.
struct TValoresAliado {
    TArgumentosAliado a;        // the arguments with every "x" replaced
    QString textoDv;            // hit-dice text
    int dvRaciais = 0;
    int niveisClasse = 0;
    std::array<int, 6> atributos{};
    std::array<int, 3> salvas{};   // Fortitude, Reflex, Will, with modifiers once final
    std::array<int, 3> codigos{};  // save codes: 12 a good save
    QString nome, tipo, subtipos;
    QString dado, dadoClasse;
    QString ambiente, clima, organizacao;
    QString tendencias[3];
    QString descricao, racial, idClasse, nivClasse;
    QString espaco, alcance;
    QString progClasse, progTamanho, progDv;
    int rm = 0, ajuste = 0;
    double nd = 0;
    double ndModelo = 0;
    TRegistroCriatura tamanho;   // the size record
    int pvMestre = 0;            // the master's maximum hit points
    int truques = 0;             // an animal companion's bonus tricks
};

// The ally's active effects' origins, a sorted comma list, are the session's vAtivosAli
// (the actions form reads them there).
struct TEstadoAliado {
    QString chave;             // the ally key ("Fam_12_7")
    QString resumo;            // the ally summary
    QString fonte;             // the source line
    QString listaTalentos;     // sorted comma list of the ally's feat ids
    bool imuneCritico = false;
    TValoresAliado v;
    // What the page leaves: the print summary (the printed sheet's), the hit-point maximum,
    // the page, and the attack table the dice form rolls from (ColAtaqueAliado columns).
    QString resumoImpressao;
    int pvMaximo = 0;
    QString pagina;
    QVector<QStringList> ataques;
    // The ally's special abilities as built (the creature state's columns), kept apart from
    // the creature state that a bestiary build replaces.
    QVector<QStringList> especiais;
    // Whether it has spell-like abilities (the dice form offers them).
    bool similaresMagia = false;
};

// The ally attack table's columns.
namespace ColAtaqueAliado {
inline constexpr int Item = 0, Nome = 1, QtdDados = 2, Dado = 3, Decisivo = 4, Margem = 5, Base = 6, Ataque = 7,
                     Dano = 8, Bonus = 9, Colunas = 10;
}
// The attack names of the table in row order (the dice form's ally attack array).
QStringList NomesAtaquesAliado();

// Whether the campaign's turn (TURNO) is this ally's: its key, or "ALI_" + its key. The
// set-up and every build show the end-turn item by this one rule.
bool TurnoDoAliado(const QString &turno, const QString &chave);

// Program-wide, like the creature state.
TEstadoAliado &EstadoAliado();

// The ally's owner key: kind prefix, creature id, "_", character id; "" for no kind.
QString ChaveAliado(const QString &tipo, const QString &idCriatura, const QString &idPersonagem);

class TMontaAliado;

// The later steps, each run by the builder at its place: the summoning feats right after
// the template, the kind features after the movement, the final figures, the page.
class IEtapasAliado {
public:
    virtual ~IEtapasAliado() = default;
    virtual void Invocacao(TMontaAliado &, const TMestreAliado &) {}
    virtual void RecursosTipo(TMontaAliado &, const TMestreAliado &) {}
    virtual void Finais(TMontaAliado &, const TMestreAliado &) {}
    virtual void Pagina(TMontaAliado &) {}
};

class TMontaAliado {
public:
    // mestre and ativos: the open character and the server's active effects when null.
    explicit TMontaAliado(IFormAliado &form, IMestreAliado *mestre = nullptr, IRepositorioAtivos *ativos = nullptr,
                          IEtapasAliado *etapas = nullptr);
    ~TMontaAliado();
    TMontaAliado(const TMontaAliado &) = delete;
    TMontaAliado &operator=(const TMontaAliado &) = delete;

    TEntradaAliado entrada;

    void MontaMON(const TArgumentosAliado &a);
    // What the actions and spells forms call after they changed the ally's effects: all "x",
    // only with a source and a creature chosen.
    void Remonta();

    // Tests stop a build after a step.
    std::function<void(int passo)> aposPasso;

    // The build in progress (read and written by the later steps).
    TValoresAliado &v() { return EstadoAliado().v; }
    const TEntradaAliado &Entrada() const { return entrada; }
    IFormAliado &Form() { return m_form; }

private:
    void Monta(const TArgumentosAliado &a);
    void TomaDeVolta(const QString &chave);
    void Origens(const QString &chave);
    void Base(const TMestreAliado &m);
    void Classe();
    void Modelo(const TMestreAliado &m);
    void NdAvanco();
    void Especiais();
    void Movimento();
    void SalvasTipo();

    IFormAliado &m_form;
    IMestreAliado *m_mestre;
    IRepositorioAtivos *m_ativos;
    IEtapasAliado *m_etapas;
    struct Proprios;
    std::unique_ptr<Proprios> m_proprios;
};
