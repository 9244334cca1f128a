// Applying a confirmed action to its user and its targets, and the "|AÇA|" command that
// carries it to each target's owner.
#include "ServicoAcoes.h"

#include "Beneficios.h"
#include "Campanha.h"
#include "ClassesBeneficio.h"
#include "CodigoAcao.h"
#include "Comando.h"
#include "ContextoAcoes.h"
#include "Despachante.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "Listas.h"
#include "Morte.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "Trace.h"

#include <QRegularExpression>

namespace {

// The digit must directly follow the tag. Aplica reads 0 as the user, 1 as the targets and 2 as
// both. The match is case-sensitive.
bool TemCodigo(const QString &texto, char codigo)
{
    return texto.contains(QLatin1String("<ALV>") + QLatin1Char(codigo));
}

// Every "<ALV>1" and "<ALV>2", any letter case, made "<ALV>0": the receiver applies the
// effect to itself.
QString ParaOProprio(QString texto)
{
    // "<alv>2" becomes "<ALV>0", for example. With no 1 or 2 left, the receiver's Aplica runs the
    // user's part only and does not send the effect on again.
    static const QRegularExpression alvo(QStringLiteral("<ALV>[12]"), QRegularExpression::CaseInsensitiveOption);
    return texto.replace(alvo, QStringLiteral("<ALV>0"));
}

// Blank or non-numeric text gives 0 with ok false, so callers can tell it from a real 0.
int Numero(const QString &texto, bool *ok)
{
    return texto.trimmed().toInt(ok);
}

// This copy's own address, where an answer to the command reaches it.
QString Retorno()
{
    // A player's copy answers to its character number, the master's to "MST".
    const TSessao &s = Sessao();
    return s.vPDJ ? QString::number(ContextoAcoes::Positivo(s.vID_PER)) : QStringLiteral("MST");
}

}

// The full route, targets included; EnviaCallBack uses Aplica(false) for the part that must stay
// on this copy.
void TServicoAcoes::SeparaEnvia() { Aplica(true); }

// Settles which text applies and who owns it, runs the user's part, then sends the targets' part.
// It can be entered a second time from EnviaCallBack, with enviaAlvos false, when the acting
// character is also a target.
void TServicoAcoes::Aplica(bool enviaAlvos)
{
    TSessao &s = Sessao();
    Uteis::Trace(QStringLiteral("TFrmAcoes.SeparaEnvia"));
    // Whatever happens, a benefit or failure text left behind would be applied by the next
    // action that comes this way.
    struct Limpa {
        // A destructor covers each way out, exceptions included. It calls Sessao() again because a
        // local struct cannot use the function's variable s.
        ~Limpa()
        {
            Sessao().vBENEFICIOS.clear();
            Sessao().vFRACASSO.clear();
        }
    } limpa;
    s.CallingFormName = Uteis::ListRemove(QStringLiteral("FrmAcoes"), s.CallingFormName);
    // The failure text replaces the benefits only on the full route. In the nested call vFRACASSO
    // may still be filled, and without the enviaAlvos test it would overwrite the text
    // EnviaCallBack has just prepared.
    if (enviaAlvos && !sucessoTeste && !s.vFRACASSO.trimmed().isEmpty())
        s.vBENEFICIOS = s.vFRACASSO;

    // The tracker keeps the idDono and chaveDono already set, since they name the chosen
    // combatant; the sheet and the ally take theirs from the acting character, such as "PDJ_12"
    // for character 12.
    if (ContextoAcoes::Rastreador()) {
        selecionada.modoDono = QStringLiteral("M");
    } else if (ContextoAcoes::ContextoFicha()) {
        idDono = ContextoAcoes::PersonagemAtual();
        selecionada.modoDono = QStringLiteral("P");
        selecionada.chaveDono = QStringLiteral("PDJ_") + QString::number(idDono);
    } else if (ContextoAcoes::Aliados()) {
        idDono = ContextoAcoes::PersonagemAtual();
        selecionada.modoDono = QStringLiteral("M");
        selecionada.chaveDono = s.vTPINI;
    }

    // The user's part may switch linked statuses on, which leave their own text and action
    // selected: the targets get what the user confirmed.
    const QString texto = s.vBENEFICIOS;
    const TAcaoSelecionada acao = selecionada;
    if (TemCodigo(texto, '0') || TemCodigo(texto, '2'))
        ParteUsuario(texto);
    selecionada = acao;

    if (enviaAlvos && (TemCodigo(texto, '1') || TemCodigo(texto, '2'))) {
        static const QRegularExpression resistido(QStringLiteral("Resistido"), QRegularExpression::CaseInsensitiveOption);
        QString call = Uteis::DivideVA(texto, QStringLiteral("A"));
        // The test total is known only on this copy, so the word is replaced before sending: with
        // totalTeste 17, "Resistido" travels as "17".
        call.replace(resistido, QString::number(totalTeste));
        EnviaCallBack(call);
    }
    // The override counts for one action; left in place, it would win over duracaoEfeito in the
    // next one.
    duracaoProxima.clear();
    Refresca();
    Uteis::Trace(QStringLiteral("TFrmAcoes.SeparaEnvia_End"));
}

// Checks the test result, then records the effect, applies its benefits and switches its
// conditions. Whatever changes selecionada on the way, the id tests below use the copy taken
// first.
void TServicoAcoes::ParteUsuario(const QString &texto)
{
    TSessao &s = Sessao();
    const TAcaoSelecionada acao = selecionada;
    const bool sucesso = texto.contains(QLatin1String("<S>")), fracasso = texto.contains(QLatin1String("<F>"));
    // A passed test needs "<S>" and a failed one "<F>". A text with both applies either way, and a
    // text with neither does nothing.
    if (!((sucessoTeste && sucesso) || (!sucessoTeste && fracasso))) {
        // Reached with a passed test only when the text has "<F>" and no "<S>": the user learns
        // that the effect was avoided.
        if (sucessoTeste && fracasso && vizinhos.Mensagem)
            vizinhos.Mensagem(QStringLiteral("Você obteve sucesso no teste e o efeito de ") + selecionada.ACAO +
                              QStringLiteral(" não foi ativo!"));
        return;
    }

    QString &ativos = ContextoAcoes::AtivosDoContexto();
    // An origin already in the active list is not recorded or applied twice. An empty origin
    // cannot be recognised, so it is applied each time. The refresh and the STS/STO conditions
    // below run in either case.
    if (selecionada.ORG.isEmpty() || !ContextoAcoes::Em(selecionada.ORG, ativos)) {
        if (!selecionada.ORG.isEmpty())
            ativos = Uteis::ListInsertSorted(selecionada.ORG, ativos);

        TLinhaAtivo l;
        if (ContextoAcoes::Rastreador()) {
            // The key its linked conditions, its end at the combatant's turn and its row's
            // page all use: without the label's number two goblins of one creature shared
            // this row and it never ended.
            l.tipo = selecionada.chaveDono.trimmed();
            IGradeIniciativa *g = EstadoBeneficios().grade;
            // idDono serves as the row number when it lies inside the grid, otherwise the current
            // row is used. With RowCount 5, idDono 4 picks row 4, while 0 or 5 falls back. Row 0
            // gives no key.
            const int linha = g && idDono > 0 && idDono < g->RowCount() ? int(idDono) : (g ? g->CurrentRow() : -1);
            if (l.tipo.isEmpty() && g && linha >= 1)
                l.tipo = ChaveCombatente(*g, linha);
        } else if (ContextoAcoes::ContextoFicha()) {
            if (ContextoAcoes::PersonagemAtual() > 0) {
                l.idPer = ContextoAcoes::PersonagemAtual();
                l.tipo = QStringLiteral("PDJ_") + QString::number(l.idPer);
            }
        } else if (ContextoAcoes::Aliados()) {
            l.tipo = s.vTPINI;
        }
        // A duration set for this action alone goes before the general one.
        const QString duracao = duracaoProxima.isEmpty() ? duracaoEfeito : duracaoProxima;
        bool ok = false;
        const int rodadas = Numero(duracao, &ok);
        // Without an owner key the effect is logged and gets no row, yet its benefits are still
        // applied below.
        if (l.tipo.isEmpty()) {
            Uteis::AppendError(QStringLiteral("TFrmAcoes.SeparaEnvia - dono sem chave válida: efeito de ") +
                               selecionada.ACAO + QStringLiteral(" não gravado"));
        } else {
            l.idCmp = ContextoAcoes::CampanhaAtual();
            l.idAcao = selecionada.ID;
            l.acao = selecionada.ACAO;
            l.beneficios = texto;
            l.rodada = QString::number(s.vRodada);
            // The row keeps its closing round, not its length: round 3 with duration "10" gives
            // "13". A duration that is not a number adds nothing and gives "3".
            l.rods = QString::number(s.vRodada + (ok ? rodadas : 0));
            l.org = selecionada.ORG;
            m_repo->InsereSeAusente(l);
        }

        const QString b = texto.trimmed();
        // A lone "." stands for an effect without benefits.
        if (!b.isEmpty() && b != QLatin1String("."))
            Beneficio(texto, QStringLiteral("BC"));
        // 185 is the dead condition. The sheet leaves the rest to its Morte callback, the tracker
        // changes its own row, and an ally gets no extra step here.
        if (acao.ID.trimmed() == QLatin1String("185")) {
            if (ContextoAcoes::ContextoFicha()) {
                if (vizinhos.Morte)
                    vizinhos.Morte();
            } else if (ContextoAcoes::Rastreador()) {
                MorteRastreador();
            }
        }
        bool lido = false;
        const int id = Acoes::LeId(acao.ID, &lido);
        // Ids 1 to 4999 are also switched on as conditions; 5000 and above, or an unreadable id,
        // are not.
        if (lido && id > 0 && id < 5000)
            SetaAcao(QStringLiteral("A"), QString::number(id), QString());
    }

    if (vizinhos.ListaDeNovo)
        vizinhos.ListaDeNovo();
    if (vizinhos.EscondePainel)
        vizinhos.EscondePainel();
    // Further conditions named in the text: STS switches on, then STO switches off, each taking
    // what stands before the next "|".
    if (texto.contains(QLatin1String("<STS>")))
        SetaAcao(QStringLiteral("A"), Uteis::TextBetween(QStringLiteral("STS"), QStringLiteral("|"), texto), QString());
    if (texto.contains(QLatin1String("<STO>")))
        SetaAcao(QStringLiteral("D"), Uteis::TextBetween(QStringLiteral("STO"), QStringLiteral("|"), texto), QString());
}

// The combatant of the tracker's row dies: the dead condition, "Morto" in its name, its
// hit points at the death value of the campaign's dying rule, and its turn moved down.
void TServicoAcoes::MorteRastreador()
{
    IGradeIniciativa *g = EstadoBeneficios().grade;
    // The same row choice as in ParteUsuario, so the recorded effect and the death fall on one
    // combatant.
    const int linha = g && idDono > 0 && idDono < g->RowCount() ? int(idDono) : (g ? g->CurrentRow() : -1);
    if (!g || linha < 1)
        return;
    // A name that already says "Morto" means the condition was set before. The name is read again
    // afterwards, so a change SetaAcao makes to the cell is not lost.
    if (!g->Cell(ColunaGrade::Nome, linha).contains(QLatin1String("Morto")))
        SetaAcao(QStringLiteral("A"), QStringLiteral("185"), QString());
    QString nome = g->Cell(ColunaGrade::Nome, linha);
    // "Morrendo - Orc" turns into "Morto - Orc", and plain "Orc" gets the prefix.
    if (nome.contains(QLatin1String("Morrendo")))
        nome.replace(QLatin1String("Morrendo"), QLatin1String("Morto"));
    else if (!nome.contains(QLatin1String("Morto")))
        nome = QStringLiteral("Morto - ") + nome;
    g->SetCell(ColunaGrade::Nome, linha, nome);
    const TCriaturaRegras &c = CriaturaRegras();
    const int morte = Regras::ValorMorte(Campanha().vMorrendo, c.dadosVida, c.atributos[2]);
    // The cell holds current and full points together: a death value of -10 with PVO 32 reads
    // "-10/32".
    g->SetCell(ColunaGrade::PV, linha, QString::number(morte) + QLatin1Char('/') + g->Cell(ColunaGrade::PVO, linha));
    bool ok = false;
    const int ordem = Numero(g->Cell(ColunaGrade::INI, linha), &ok);
    // An order of 18 drops to -32. That is no longer above zero, so a repeated call leaves it
    // there and does not sort again.
    if (ok && ordem > 0) {
        g->SetCell(ColunaGrade::INI, linha, QString::number(ordem - 50));
        if (vizinhos.OrdenaGrid)
            vizinhos.OrdenaGrid();
    }
}

// Sends one command per marked target. The acting character is only noted in the loop and handled
// after it, so being listed twice still applies the effect once.
void TServicoAcoes::EnviaCallBack(const QString &call)
{
    TSessao &s = Sessao();
    Uteis::Trace(QStringLiteral("TFrmAcoes.EnviaCallBack"));
    const QString beneficios = ParaOProprio(call);
    TComandoAca c;
    c.id = selecionada.ID;
    c.nome = selecionada.ACAO;
    c.atacante = EstadoPersonagem().PerNome;
    c.beneficios = beneficios;
    c.ret = Retorno();
    const qint64 proprio = ContextoAcoes::PersonagemAtual();
    const QString cmp = QString::number(ContextoAcoes::CampanhaAtual());
    bool aplicaAqui = false;
    const QList<TAlvoAcao> alvos = vizinhos.Alvos ? vizinhos.Alvos() : QList<TAlvoAcao>{};
    for (const TAlvoAcao &a : alvos) {
        if (a.marca.trimmed() != QStringLiteral("»"))
            continue;
        // A target that is not a player's character goes to the master; the name and pos in the
        // command tell which one is meant.
        QString dest = QStringLiteral("MST"), idDest = QStringLiteral("0");
        if (a.tipo.trimmed() == QLatin1String("PDJ")) {
            const std::optional<qint64> id = Uteis::IdValido(a.id);
            // One bad id is logged and skipped, and the remaining targets still get their command.
            if (!id || *id < 0) {
                Uteis::AppendError(QStringLiteral("TFrmAcoes.EnviaCallBack - alvo sem id válido: ") + a.nome);
                continue;
            }
            if (*id == proprio) {
                aplicaAqui = true;
                continue;
            }
            dest = QStringLiteral("PDJ");
            idDest = QString::number(*id);
        }
        c.alvo = a.nome;
        c.pos = a.pos;
        if (vizinhos.EnviaCanal)
            vizinhos.EnviaCanal(QStringLiteral("E"), dest, cmp, idDest, Acoes::ComandoAca(c).Texto());
    }
    // With code 2 the user's part has already run; the origin then stands in the active list,
    // which keeps ParteUsuario from applying the same effect again.
    if (aplicaAqui) {
        // The acting character among its own targets: the targets' part, once, here;
        // applying it sends nothing further.
        s.vBENEFICIOS = beneficios;
        sucessoTeste = !beneficios.contains(QLatin1String("<F>"));
        Aplica(false);
    }
    Uteis::Trace(QStringLiteral("TFrmAcoes.EnviaCallBack_End"));
}

// Sets up the state a locally confirmed action would leave, then takes the same route. The sender
// has turned the target codes into 0, so only the user's part runs here.
void TServicoAcoes::RecebeAca(const TComandoAca &c)
{
    TSessao &s = Sessao();
    bool lido = false;
    const int id = Acoes::LeId(c.id, &lido);
    // An unreadable id leaves ID and origin empty: the benefits can still apply, but no condition
    // is switched on by number.
    selecionada.ID = lido ? QString::number(id) : QString();
    selecionada.ACAO = c.nome;
    // The origin of the sender's action, not whatever this copy selected last.
    const Acoes::TAcaoDecodificada d = Acoes::Decodifica(id);
    // The origin must come out the same each time the action arrives, because ParteUsuario uses it
    // to spot a repeat. Id 40, when not a spell, gives "AÇA_40"; a spell uses its spell number
    // after "MAG_".
    selecionada.ORG = !lido                                 ? QString()
                      : d.tipo == Acoes::TTipoAcao::Magia ? QStringLiteral("MAG_") + QString::number(d.magia)
                                                          : QStringLiteral("AÇA_") + selecionada.ID;
    s.vBENEFICIOS = c.beneficios;
    // A leftover failure text would replace the received one in Aplica whenever sucessoTeste is
    // false.
    s.vFRACASSO.clear();
    // The sender's duration travels inside the text and becomes the override for this one action.
    // Without ValorVariavel it is taken as written, so only a plain number then counts.
    if (c.beneficios.contains(QLatin1String("<ROD>"))) {
        const QString rod = Uteis::TextBetween(QStringLiteral("ROD"), QStringLiteral("|"), c.beneficios);
        duracaoProxima = vizinhos.ValorVariavel ? vizinhos.ValorVariavel(rod, ContextoAcoes::ContextoFicha() ? 1 : 2, classeFormula)
                                                : rod;
    }
    // No test here: a failure effect applies, a success one when there is no failure part
    // (as for the acting character among its own targets).
    sucessoTeste = !c.beneficios.contains(QLatin1String("<F>"));
    SeparaEnvia();
}

namespace Acoes {

// The tag names are the contract with LeAca; a field added here has to be read there under the
// same tag.
Canal::TComando ComandoAca(const TComandoAca &c)
{
    Canal::TComando cmd({QStringLiteral("AÇA")});
    cmd.AddTag(QStringLiteral("ID"), c.id)
        .AddTag(QStringLiteral("NM"), c.nome)
        .AddTag(QStringLiteral("ALV"), c.alvo)
        .AddTag(QStringLiteral("ATC"), c.atacante)
        .AddTag(QStringLiteral("BEN"), c.beneficios)
        .AddTag(QStringLiteral("RET"), c.ret)
        .AddTag(QStringLiteral("POS"), c.pos);
    return cmd;
}

TComandoAca LeAca(const Canal::TComando &cmd)
{
    TComandoAca c;
    c.id = cmd.Tag(QStringLiteral("ID"));
    c.nome = cmd.Tag(QStringLiteral("NM"));
    c.alvo = cmd.Tag(QStringLiteral("ALV"));
    c.atacante = cmd.Tag(QStringLiteral("ATC"));
    c.beneficios = cmd.Tag(QStringLiteral("BEN"));
    c.ret = cmd.Tag(QStringLiteral("RET"));
    c.pos = cmd.Tag(QStringLiteral("POS"));
    return c;
}

// The handler holds its own copy of aplica, so the caller's function object may go away after
// registration; an empty one makes the command do nothing.
void RegistraAca(Canal::TDespachante &despachante,
                 std::function<void(const TComandoAca &comando, const TRemetente &remetente)> aplica)
{
    despachante.Registrar({QStringLiteral("AÇA")},
                          [aplica](const Canal::TComando &cmd, const TRemetente &r) {
                              if (aplica)
                                  aplica(LeAca(cmd), r);
                          },
                          Canal::TQuemEnvia::Qualquer);
}

}
