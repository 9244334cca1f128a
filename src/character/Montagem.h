#pragma once
// Loading the open character (TFrmCamPer.Montar): its record and sheet are read again
// and the character state rebuilt, with the campaign's house rules, the invitation
// question, the level table and the levels form's ability and skill tables.
//
//   TServicosMontagem s = Montagem::ServicosPadrao();
//   TResultadoMontagem r = Montagem::Montar(s, &form, &niveis);
//   if (!r.erro.isEmpty()) show(r.erro); else timer->setTag(r.estagio);
//
// The engine reaches the server, the local rules database and the stores only through
// TServicosMontagem, and the forms only through IFormMontagem below and the levels
// form's IFormNiveis, so tests run it with fakes.

#include "IFormNiveis.h"

#include <QString>
#include <QStringList>
#include <functional>

// What a load reads and writes outside the character state.
struct TServicosMontagem {
    // Record text of the rows; schema "dados" is the local rules database.
    std::function<QString(const QString &banco, const QString &tabela, const QString &campos,
                          const QString &condicao)>
        SelectRows;
    // Local names of a column, each followed by ",".
    std::function<QString(const QString &tabela, const QString &campo, const QString &criterio)> ListRows;
    std::function<int(const QString &tabela, const QString &campo, const QString &valor)> LookupID;
    std::function<QString(const QString &tabela, const QString &campo, const QString &id)> LookupName;
    // A local statement on the rules database.
    std::function<bool(const QString &sql)> ExecDD;
    // The sheet store loaded again from the server.
    std::function<bool(const QString &idPer)> LerPer;
    // The campaign's house rules, from the campaign config store.
    std::function<void()> LerConf;
    // The campaign config store saved.
    std::function<bool()> GravaConf;
    // A key of the local settings file.
    std::function<void(const QString &secao, const QString &chave, const QString &valor)> GravaConfigLocal;
    // Today's date, "dd/mm/yyyy".
    std::function<QString()> Hoje;
    // The server's EntrarCampanha in attach mode: the caller's own invitation, his own
    // character without a campaign. A refusal is thrown.
    std::function<void(qint64 idConvite, const QString &idPer)> EntrarCampanha;
    std::function<void(const QString &idCmp, const QString &usuario, const QString &personagem,
                       const QString &texto)>
        LogCampaign;
};

// The character window as the loader uses it.
class IFormMontagem {
public:
    virtual ~IFormMontagem() = default;
    virtual void SetTitulo(const QString &texto) = 0;
    virtual void SetTopo(const QString &texto) = 0; // LbTopo
    // The identity form rebuilds its controls on its next show.
    virtual void RecarregarIdentidade() = 0;
    // The spells form's spell table (ten columns) left with no rows.
    virtual void LimpaMagias() = 0;
    // Asks question 135 or 138 about one invitation; the answer carries both ids back.
    virtual void Pergunta(int numero, const QString &texto, qint64 idConvite, const QString &idCmp) = 0;
};

struct TResultadoMontagem {
    QString erro;    // empty when loaded
    int estagio = 0; // 2 with a race, 8 without
};

namespace Montagem {

inline constexpr const char *SemAcesso = "Você não tem acesso a esta ficha.";
inline constexpr const char *FichaIlegivel = "Não foi possível ler a ficha deste personagem.";
inline constexpr const char *CompraPontos = "Compra de Pontos Padrão (LdM)";

// The facade's routines (Uteis::SelectRows, LerPer, LerConf, GravaConf, ...).
TServicosMontagem ServicosPadrao();

// Loads Sessao().vID_PER. A character the caller may not open (not its owner, not the
// master of its campaign, access below 5), or one the server hides, is refused with
// SemAcesso and nothing changed; a sheet that cannot be read ends the load with
// FichaIlegivel before anything else changes. The forms may be null.
TResultadoMontagem Montar(const TServicosMontagem &s, IFormMontagem *form, IFormNiveis *niveis);

// Answers 136 and 139 ("Sim" to questions 135 and 138): the open character joins the
// invitation that was asked about, whose ids the question carried. Empty when joined,
// else the server's refusal, with nothing changed here.
QString Junta(const TServicosMontagem &s, int pergunta, qint64 idConvite, const QString &idCmp);

// Splits "a|b|c" into n cells the way the sheet stores them: each cell the text before
// the next "|", and the last cell whatever remains.
QStringList Celulas(QString texto, int n);

// "PV" of the record: -99 when empty, else the number (0 when not one).
int PontosVidaRegistro(const QString &pv);

}
