#pragma once
// The roster builders: a click on a roster entry turns it into a combatant row of the
// tracker grid, with its statistics, spell resistance, damage reduction, feats and
// regeneration; in a running combat the row rolls and takes its place, and with the board
// loaded it gets its token. A prepared creature can enter as a warband, one row standing
// for its units, whose defences the master sets before the row is finished.
//
//   TElenco elenco(grade, quadro, [&] { return emCurso; });
//   elenco.AddPDJ(linhaRoster);              // the roster list's five cells
//   auto r = elenco.AddCria(linhaRoster, bando, qtd);
//   if (r.abreBando) { ...; elenco.SalvaBando(campos, &erro); }
//
// An organised creature enters as its whole organisation (ElencoOrg.cpp) unless it enters
// as a warband; non-player characters and troops have their builders in ElencoPDM.cpp.

#include "CalculadoraCriatura.h"
#include "GradeIniciativa.h"
#include "TokensVTT.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

// The board as the tracker reaches it; the tabletop plugs its form in when it lands.
class IQuadroVTT {
public:
    virtual ~IQuadroVTT() = default;
    // The board is loaded on this copy (its form exists).
    virtual bool Carregado() const = 0;
    virtual TTokensVTT &Tokens() = 0;
    // Queues one board command for the other boards (Para "PDJ": every player's).
    virtual void EnviaCallBack(const QString &para, const QString &comando) = 0;
    // Centres the board on a combatant's token (its row key, column 25); nothing is sent.
    virtual void Posiciona(const QString &chave, const QString &linha, int t) {}
    // A combatant's token: its slot and, where the board draws, its item; its index.
    virtual int CriaToken(const TNovoToken &n, int T = -1) { return Tokens().CriaToken(n, T); }
    // The movement the board counted for the selected token ("Mov.(N)   6,00 m").
    virtual QString Movimento() const { return {}; }
};

// What the builders read and save outside the grid and the rules database; tests fake it.
struct TFontesElenco {
    // ID, NOME, RESUMO and PV of one character as record text ("" when none).
    std::function<QString(qint64 id)> Personagem;
    // Saves the scene document (Uteis::GravaVTT).
    std::function<bool()> GravaVTT;
    // ID, NOME, RESUMO and PV of a non-player character of the campaign ("" when none).
    std::function<QString(qint64 campanha, qint64 id)> PersonagemPDM;
    // A creature calculator for one organisation's expansion; unset until the creature
    // rules provide one (members of other creatures are then left out, and said so).
    std::function<std::unique_ptr<ICalculadoraCriatura>()> Calculadora;
};
TFontesElenco &FontesElenco();

// The warband panel's fields.
struct TCamposBando {
    QString unidades, ca, fort, ref, von, pv, rd, rm;
    bool superaRD = false;
};

class TElenco {
public:
    // emCurso answers whether the combat is running (the start button reads "Próximo").
    TElenco(TGradeIniciativa &grade, IQuadroVTT *quadro, std::function<bool()> emCurso);

    // The roster list's row: ScID, ScNome, ScTipo, ScCria, ScTP.
    void AddPDJ(const QStringList &roster);
    void AddAliado(const QStringList &roster);
    void AddPDM(const QStringList &roster);
    void AddTROPA(const QStringList &roster);

    struct TResultadoCria {
        QString erro;         // refused: the alert to show, nothing added
        QString aviso;        // added, with what the master should know (an organisation)
        bool abreBando = false;
        TCamposBando bando;   // the panel's fields filled from the new row
        QString grupo;        // the panel's title
    };
    TResultadoCria AddCria(const QStringList &roster, bool bando, const QString &unidades);

    // Spell resistance and damage reduction of row `linha` into columns 39 and 40 of the
    // row being written.
    void GetRMeRD(int linha);

    // The warband panel's confirmation: false with the message in *erro when the armour
    // class or the hit points per unit are refused (the row is left as it was).
    bool SalvaBando(const TCamposBando &campos, QString *erro);
    // The panel's common end, also its cancel: token, running roll and sort, or targets.
    void FinalizaBando();

    void AddVTT(int linha);
    // The board of the moment (null while the tabletop is not loaded).
    void SetQuadro(IQuadroVTT *quadro) { m_quadro = quadro; }

    // The die of an organisation's counts, levels and abilities (tests script it).
    void SetDado(std::function<int(int faces)> dado) { m_dado = std::move(dado); }

    // The row being written.
    int LinhaINI() const { return m_linha; }
    // The records and feat list of the last row written.
    const QString &RegistroMonstro() const { return m_monstro; }
    const QString &RegistroModelo() const { return m_modelo; }
    const QString &Talentos() const { return m_talentos; }

    // The owner character id of an ally key ("Inv_3_7_4" -> 7); none when it names none.
    static std::optional<qint64> DonoAliado(const QString &chave);
    // "+" in front of a modifier that is not negative ("" counts 0).
    static QString ComSinal(const QString &ini);

private:
    void celula(int coluna, const QString &texto);
    QString celula(int coluna) const;
    // The cells every listed combatant fills alike from its summary and scores.
    void celulasResumo(const QString &resumo, const QString &lado, const QString &ataques);
    void celulasAtributos(const QString &origem);
    void celulasIniciais(const QString &resumo, const QString &tendencia);
    void registros();
    void regeneracao();
    void talentos(int idClasse, const QString &nivel, const QString &chave);
    void rolagem();
    void finaliza();
    int linhaDoId(const QString &id, const QString &tipo) const;
    bool achaBando();
    void terminaBando();
    struct TGrupoOrg;
    QString AddORG(const QStringList &roster);
    void linhaOrg(const TGrupoOrg &g);
    void talentosCatalogo(int classe, int nivel, const QString &idMon, const QString &idMod);

    TGradeIniciativa &m_grade;
    IQuadroVTT *m_quadro;
    std::function<bool()> m_emCurso;
    int m_linha = 0;
    QString m_monstro, m_modelo, m_talentos;
    // The warband waiting for its panel: its row key and label (a sort may move it).
    QString m_bandoChave, m_bandoRotulo;
    std::function<int(int)> m_dado;
};
