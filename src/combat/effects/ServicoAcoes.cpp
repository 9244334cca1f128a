/*
 * Switches actions and statuses on and off for a sheet, a shape, an ally or a tracker combatant,
 * and ends those whose rounds ran out. SetaAcao settles the owner, decodes the action id into
 * name, benefit text and origin, then hands over to Liga or Desliga and refreshes the screen. Both
 * can come back to SetaAcao through Ligada when the text names another status, and Finalizar
 * drives it once for each expired row. The current action travels in selecionada and
 * Sessao().vBENEFICIOS, which a nested call overwrites, so the order of steps matters. Other forms
 * are reached through the hooks in vizinhos, which are tested before use because they may be
 * unset.
 */
#include "ServicoAcoes.h"

#include "Beneficio.h"
#include "Beneficios.h"
#include "ClassesBeneficio.h"
#include "CodigoAcao.h"
#include "Comando.h"
#include "Consulta.h"
#include "ContextoAcoes.h"
#include "Despachante.h"
#include "Formulas.h"
#include "Listas.h"
#include "Sessao.h"
#include "Tags.h"
#include "Texto.h"
#include "Trace.h"

#include <utility>

namespace {

// The key a row's effects were applied under. The master's grants share one action and
// origin, so each is applied under its own row ("AÇA_50_<row>"): ending one by its shared
// origin left what it gave on the sheet.
QString OrigemAplicada(const TLinhaAtivo &l)
{
    // Row 7 of a grant gives "AÇA_50_7". A row without an id keeps the shared origin, as there is
    // no number to tell it apart.
    if (l.idAcao.trimmed() == QLatin1String("50") && l.org == QStringLiteral("AÇA_50") && l.id > 0)
        return l.org + QLatin1Char('_') + QString::number(l.id);
    return l.org;
}

// The owner key a switch acts on (step 3 of SetaAcao).
QString DonoDoContexto(const QString &doRastreador)
{
    // The tracker test comes first, so there the key passed in wins whatever sheet is open. The
    // results must match the keys SetaAcao puts in selecionada.chaveDono, because Desliga compares
    // the two before it adds a row to the batch.
    if (ContextoAcoes::Rastreador())
        return doRastreador;
    if (ContextoAcoes::ContextoFicha())
        return QStringLiteral("PDJ_") + Sessao().vID_PER;
    if (ContextoAcoes::Aliados())
        return Sessao().vTPINI;
    return doRastreador;
}


// A plain, case-sensitive substring search: "2d6+1" is found through "d6". The number of dice is
// not looked at.
bool TemDados(const QString &b)
{
    static const char *const dados[] = {"d1", "d2", "d3", "d4", "d6", "d8", "d10", "d12", "d20"};
    for (const char *d : dados)
        if (b.contains(QLatin1String(d)))
            return true;
    return false;
}

// The TAL_ lists hold origin keys compared with selecionada.ORG. Desliga uses them to reset
// valorPoder, ataqueSurpresa and oponentes, and Liga uses kSurpresa to set ataqueSurpresa. kMagias
// holds bare action ids instead, compared with the id as text.
const QString kPoder = QStringLiteral("TAL_78,TAL_79,TAL_661,TAL_2408,TAL_2412");
const QString kSurpresa = QStringLiteral("TAL_11,TAL_537,TAL_540,TAL_1174,TAL_1297,TAL_1994,TAL_2094");
const QString kOponentes = QStringLiteral("TAL_184,TAL_2371");
const QString kMagias = QStringLiteral("23,40,51,110,129,136,292,293");

// A duration text as rounds; an unreadable one (or -1) is 99.
QString Rodadas(const QString &texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok && n != -1 ? QString::number(n) : QStringLiteral("99");
}

// Unreadable text counts as 0. For Finalizar, a row with neither round readable is 0 against 0,
// which ends it at the next check.
int NumeroServico(const QString &texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? n : 0;
}

}

TServicoAcoes::TServicoAcoes() : vizinhos(Acoes::VizinhosPadrao()), m_repo(std::make_shared<TRepositorioServidor>()) {}

// One instance, built on the first call, serves every caller, so selecionada, the cached rounds
// and the expiry batch are shared between them.
TServicoAcoes &ServicoAcoes()
{
    static TServicoAcoes servico;
    return servico;
}

// Builds one damage entry from the benefit text. "<DAN>(2d6)" gives "2d6": the part after DAN is
// cut at the first ")", then whatever follows "(" is kept; with no ")" it runs to the end of the
// text. elementos is read and written: with "Fogo" already in it and "Frio" found in the text, it
// becomes "Fogo, Frio" and the entry ends in "<ELE>Fogo, Frio</ELE>".
QString TServicoAcoes::EntradaDano(const QString &b, QString &elementos)
{
    QString entrada;
    const int dan = b.indexOf(QLatin1String("DAN"));
    if (dan >= 0) {
        const int fecha = b.indexOf(QLatin1Char(')'), dan + 3);
        const QString trecho = b.mid(dan + 3, fecha < 0 ? -1 : fecha - dan - 3);
        // Without "(" there is no dice expression to add.
        const int abre = trecho.indexOf(QLatin1Char('('));
        entrada = abre < 0 ? QString() : trecho.mid(abre + 1);
    }
    if (b.contains(QLatin1String("<NID>")))
        entrada += QLatin1String("<NID>");
    const QString elemento = Uteis::TextBetween(QStringLiteral("ELE"), QStringLiteral("|"), b);
    if (!elemento.isEmpty())
        elementos += (elementos.isEmpty() ? QString() : QStringLiteral(", ")) + elemento;
    if (!elementos.isEmpty())
        entrada += QLatin1String("<ELE>") + elementos + QLatin1String("</ELE>");
    return entrada;
}

// The effect's rounds: its own "<DUR>" ("x", until switched off, reads 99), else a
// duration the caller set for this call, else "<ROD>" evaluated, else 999. The caller's
// figure is a default: it must not cut short an effect that states its own.
QString TServicoAcoes::Duracao(const QString &b, const QString &proxima)
{
    if (b.contains(QLatin1String("<DUR>")))
        return Rodadas(Uteis::TextBetween(QStringLiteral("DUR"), QStringLiteral("|"), b));
    if (!proxima.isEmpty())
        return Rodadas(proxima);
    // The formula is evaluated in mode 1 for the sheet and mode 2 elsewhere. The result still
    // passes through Rodadas, so a formula that does not come out as a whole number means 99
    // rounds, not 999.
    if (b.contains(QLatin1String("<ROD>")))
        return Rodadas(vizinhos.ValorVariavel
                           ? vizinhos.ValorVariavel(Uteis::TextBetween(QStringLiteral("ROD"), QStringLiteral("|"), b),
                                                    ContextoAcoes::ContextoFicha() ? 1 : 2, classeFormula)
                           : Uteis::TextBetween(QStringLiteral("ROD"), QStringLiteral("|"), b));
    return QStringLiteral("999");
}

// Passes a text to the interpreter with the current owner mode and origin; Liga calls it with
// class "BC", Desliga with "BC-". For a tracker combatant the interpreter must also know which
// creature is meant, so donoCriatura holds its key during the call only.
void TServicoAcoes::Beneficio(const QString &texto, const QString &classe)
{
    if (!vizinhos.Beneficio)
        return;
    const QString dono = selecionada.chaveDono.trimmed();
    if (!ContextoAcoes::Rastreador() || selecionada.modoDono != QLatin1String("M") || dono.isEmpty()) {
        vizinhos.Beneficio(texto, selecionada.modoDono, classe, selecionada.ORG, classeFormula);
        return;
    }
    // The first member is a reference to the interpreter's field and the second a copy of its
    // value, taken before the assignment below. The destructor puts the copy back even when the
    // hook throws, so a later call does not act on this combatant by mistake.
    struct TVolta {
        QString &criatura;
        QString antes;
        ~TVolta() { criatura = std::move(antes); }
    } volta{EstadoInterpretador().donoCriatura, EstadoInterpretador().donoCriatura};
    volta.criatura = dono;
    vizinhos.Beneficio(texto, selecionada.modoDono, classe, selecionada.ORG, classeFormula);
}

// Switches a status named by another effect's text, one level deeper. The benefit text is passed
// empty so that SetaAcao looks up the status's own.
void TServicoAcoes::Ligada(const QString &AD, const QString &idAcao)
{
    // A status whose row cannot be read keeps the text that named it, and rows that name
    // each other go round: either would call itself until the stack runs out.
    constexpr int kMaisFundo = 8;
    if (ligadas >= kMaisFundo) {
        // The skipped call would have consumed this duration; left in place, it would go to the
        // next unrelated action.
        duracaoProxima.clear();
        Uteis::Trace(QStringLiteral("TFrmAcoes.SetaAcao: status ligado ") + idAcao + QStringLiteral(" ignorado (ciclo)"));
        return;
    }
    ++ligadas;
    // Lowers the depth on an exception too; otherwise failed calls would use up the limit for
    // good.
    struct TSai {
        int &n;
        ~TSai() { --n; }
    } sai{ligadas};
    SetaAcao(AD, idAcao, QString());
}

// "D" switches off and any other value goes to Liga, though only "A" makes Liga store a row.
// benef, when not blank, replaces the text found for the action. With opcoes.linha the switch-off
// works on exactly that row instead of querying for it. Calls may nest through Ligada, so on
// return selecionada and s.vBENEFICIOS can describe a linked status rather than idAcao.
void TServicoAcoes::SetaAcao(const QString &AD, const QString &idAcao, const QString &benef,
                             const TOpcoesSeta &opcoes)
{
    TSessao &s = Sessao();
    // A duration set for the next call serves this call only, whatever it does.
    const QString proxima = duracaoProxima;
    duracaoProxima.clear();
    // An ally's effect that is already on, on the ally or on the character: nothing at all.
    if (ContextoAcoes::Aliados() && AD == QLatin1String("A") && !selecionada.ORG.isEmpty() &&
        (ContextoAcoes::Em(selecionada.ORG, s.vAtivosAli) || ContextoAcoes::Em(selecionada.ORG, s.vAllAtivos)))
        return;
    Uteis::Trace(QStringLiteral("TFrmAcoes.SetaAcao"));
    try {
        // In the tracker only the mode is set here: selecionada.chaveDono must already hold the
        // combatant's key, as Finalizar ensures. The sheet and the allies get their key from the
        // session.
        if (ContextoAcoes::Rastreador()) {
            selecionada.modoDono = QStringLiteral("M");
        } else if (ContextoAcoes::ContextoFicha()) {
            idDono = ContextoAcoes::PersonagemAtual();
            selecionada.modoDono = QStringLiteral("P");
            selecionada.chaveDono = QStringLiteral("PDJ_") + s.vID_PER;
        } else if (ContextoAcoes::Aliados()) {
            idDono = ContextoAcoes::PersonagemAtual();
            selecionada.modoDono = QStringLiteral("M");
            selecionada.chaveDono = s.vTPINI;
        }

        bool lido = false;
        // An id that cannot be read leaves lido false. Liga and Desliga receive that as
        // semConsulta and then neither look up nor store rows by action id.
        const int id = Acoes::LeId(idAcao, &lido);
        const Acoes::TAcaoDecodificada d = Acoes::Decodifica(id);
        bool foraDaLista = false;
        switch (d.tipo) {
        case Acoes::TTipoAcao::Lista: {
            const QVector<QStringList> &lista = Uteis::ActivatableBenefits();
            // A position the list does not have: only the refresh.
            foraDaLista = d.posicao >= lista.size();
            if (foraDaLista)
                break;
            // value() gives an empty text for a missing position, so a short entry blanks the
            // field instead of failing. Positions 1, 2 and 7 supply the name, benefit text and
            // origin.
            const QStringList &e = lista[d.posicao];
            selecionada.ID = QString::number(id);
            selecionada.ACAO = e.value(1);
            s.vBENEFICIOS = e.value(2);
            selecionada.ORG = e.value(7);
            break;
        }
        // When the rule is not found, ACAO and s.vBENEFICIOS keep what the previous action left,
        // while ID and ORG already name the new one. Action 185 gets origin "AÇA_185".
        case Acoes::TTipoAcao::Regra: {
            QString acao, beneficios;
            if (vizinhos.AcaoRegra && vizinhos.AcaoRegra(id, acao, beneficios)) {
                selecionada.ACAO = acao;
                s.vBENEFICIOS = beneficios;
            }
            selecionada.ID = QString::number(id);
            selecionada.ORG = QStringLiteral("AÇA_") + QString::number(id);
            break;
        }
        // Switching off takes name and text from the stored row, blank if there is none. Switching
        // on relies on what the caller already put in selecionada.ACAO and s.vBENEFICIOS, or on
        // benef. Spell 12 gets origin "MAG_12".
        case Acoes::TTipoAcao::Magia:
            if (AD == QLatin1String("D")) {
                const QList<TLinhaAtivo> l = opcoes.linha ? QList<TLinhaAtivo>{*opcoes.linha}
                                                          : m_repo->DaAcao(selecionada.chaveDono, id, ContextoAcoes::CampanhaAtual());
                selecionada.ACAO = l.isEmpty() ? QString() : l.first().acao;
                s.vBENEFICIOS = l.isEmpty() ? QString() : l.first().beneficios;
            }
            selecionada.ORG = QStringLiteral("MAG_") + QString::number(d.magia);
            break;
        default:
            // A grant or an id-less row that expires goes by its own name and origin.
            if (opcoes.linha) {
                selecionada.ACAO = opcoes.linha->acao;
                selecionada.ORG = OrigemAplicada(*opcoes.linha);
            }
            break;
        }
        if (!foraDaLista) {
            if (!benef.trimmed().isEmpty())
                s.vBENEFICIOS = benef;
            // Evaluated after benef has been taken, so a text given by the caller has its formulas
            // resolved too. The modes are 11 for the sheet and 12 elsewhere.
            if (vizinhos.ValorVariavel)
                s.vBENEFICIOS = vizinhos.ValorVariavel(s.vBENEFICIOS, ContextoAcoes::ContextoFicha() ? 11 : 12, classeFormula);
            // Dice beside a "<DAN>" tag are not rolled here: they stay as an expression for the
            // damage entry that EntradaDano builds in Liga.
            if (TemDados(s.vBENEFICIOS) && !s.vBENEFICIOS.contains(QLatin1String("<DAN>")) && vizinhos.RolaDadosAcao)
                vizinhos.RolaDadosAcao(s.vBENEFICIOS);

            if (AD == QLatin1String("D"))
                Desliga(id, !lido, opcoes);
            else
                Liga(AD, id, !lido, opcoes, proxima);
        }
    } catch (...) {
        // The switch may have stopped halfway with lists or rows already changed, so the screen is
        // redrawn before the exception goes on to the caller.
        Refresca();
        throw;
    }
    Refresca();
}

// Finds the rows, takes the origin off the active list, undoes the text of the first row through
// Beneficio, deletes, then handles the follow-ups. The text comes from the stored row, replacing
// the one SetaAcao prepared. A row given in opcoes.linha makes any lookup unnecessary.
void TServicoAcoes::Desliga(int id, bool semConsulta, const TOpcoesSeta &opcoes)
{
    TSessao &s = Sessao();
    const QString &dono = selecionada.chaveDono;
    const qint64 cmp = ContextoAcoes::CampanhaAtual();
    QList<TLinhaAtivo> linhas;
    if (opcoes.linha)
        linhas << *opcoes.linha;
    else if (!semConsulta)
        linhas = m_repo->DaAcao(dono, id, cmp);
    if (id == 50 && !opcoes.linha) {
        // Grants share the id: exactly the one named (by row, else by name) goes.
        const QString nome = opcoes.nome.isEmpty() ? selecionada.ACAO : opcoes.nome;
        const qint64 per = ContextoAcoes::PersonagemAtual();
        QList<TLinhaAtivo> escolhida;
        // A row id, when given, decides alone. Otherwise the name must match and the row must have
        // been written by the current character; only the first match is taken, so a second grant
        // of the same name stays.
        for (const TLinhaAtivo &l : linhas)
            if (opcoes.idLinha > 0 ? l.id == opcoes.idLinha : (l.acao == nome && l.idPer == per)) {
                escolhida << l;
                break;
            }
        linhas = escolhida;
        // With the list emptied nothing is deleted further down, and the text to undo comes from
        // opcoes.semLinha.
        if (opcoes.manterLinha)
            linhas.clear();
    }
    ContextoAcoes::AtivosDoContexto() = Uteis::ListRemove(selecionada.ORG, ContextoAcoes::AtivosDoContexto());
    // Without a row only a grant has a text to fall back on; other actions get an empty one, and
    // the later tag tests then find nothing.
    s.vBENEFICIOS = linhas.isEmpty() ? (id == 50 ? opcoes.semLinha : QString()) : linhas.first().beneficios;
    Beneficio(s.vBENEFICIOS, QStringLiteral("BC-"));
    if (id == 50 || opcoes.linha) {
        // ApagaLote deletes with a single owner and campaign, so a row joins the batch only if
        // both agree. Anything else is deleted at once, by its row id, leaving the other rows of
        // the same action alone.
        const bool lote = opcoes.linha && m_lote.ativo && m_lote.dono == dono && m_lote.cmp == cmp;
        if (!linhas.isEmpty() && lote)
            m_lote.ids << linhas.first().id;
        else if (!linhas.isEmpty())
            m_repo->ApagaLinhas({linhas.first().id}, dono, cmp);
    } else if (!semConsulta) {
        // Removes every row this owner has of the action in the campaign, not just the first one
        // whose text was undone.
        m_repo->ApagaAcao(dono, id, cmp);
    }
    if (vizinhos.EscondePainel)
        vizinhos.EscondePainel();
    if (s.vBENEFICIOS.contains(QLatin1String("<DAN>")) && s.vBENEFICIOS.contains(QLatin1String("DNA|")))
        s.vDNA = Uteis::ListRemove(EntradaDano(s.vBENEFICIOS, s.vElE), s.vDNA);
    if (id == 185 && s.OrgPDJ == QLatin1String("Ficha")) {
        // Dead no more: dying at -1 at most, the status line back to "NEP".
        const qint64 per = ContextoAcoes::PersonagemAtual();
        const QString resumo = m_repo->Resumo(per);
        // Only the part before the colon changes: "ABC: x" becomes "NEP: x". Without a colon the
        // whole line is kept after "NEP".
        const int dois = resumo.indexOf(QLatin1Char(':'));
        const QString novo = QStringLiteral("NEP") + (dois < 0 ? resumo : resumo.mid(dois));
        TPontosVida &pv = EstadoBeneficios().pv;
        // Hit points of -12 become -1, while 4 stays 4. They are written together with the status
        // line below, so the stored pair agrees.
        if (pv.PV_ATU < -1)
            pv.PV_ATU = -1;
        m_repo->GravaResumoPV(per, novo, pv.PV_ATU);
        if (EstadoBeneficios().ficha)
            EstadoBeneficios().ficha->MostraPV(QString::number(pv.PV_ATU) + QLatin1Char('/') +
                                               QString::number(pv.PV_MAX));
    }
    if (ContextoAcoes::Em(selecionada.ORG, kPoder))
        valorPoder = 0;
    if (ContextoAcoes::Em(selecionada.ORG, kSurpresa))
        ataqueSurpresa = false;
    if (ContextoAcoes::Em(selecionada.ORG, kOponentes))
        oponentes.clear();
    AvisaRastreador();
    // The nested call rewrites selecionada and s.vBENEFICIOS, so work that needs this effect's own
    // values has to stay above. duracaoProxima is empty here, so the status that starts takes its
    // own duration.
    if (s.vBENEFICIOS.contains(QLatin1String("<STE>")))
        Ligada(QStringLiteral("A"), Uteis::TextBetween(QStringLiteral("STE"), QStringLiteral("|"), s.vBENEFICIOS));
    if (s.vVTTAberto && vizinhos.StatusTabuleiro)
        vizinhos.StatusTabuleiro(s.OrgPDJ == QLatin1String("Ficha") ? QStringLiteral("PDJ_") + s.vID_PER : s.vTPINI);
    if (vizinhos.ListaDeNovo)
        vizinhos.ListaDeNovo();
}

// Works out the duration, stores the row, adds the origin to the active list and applies the text,
// then opens whatever the action calls for and switches linked statuses last. Two texts are kept
// apart: guardado, which goes into the row, still has "VAL" in it, while aplicado has the chosen
// number.
void TServicoAcoes::Liga(const QString &AD, int id, bool semConsulta, const TOpcoesSeta &opcoes,
                         const QString &proxima)
{
    TSessao &s = Sessao();
    const QString guardado = s.vBENEFICIOS;
    // With valor "3" a text "FOR+VAL" is applied as "FOR+3"; with no value chosen it becomes
    // "FOR+0".
    const QString valor = opcoes.valor.isEmpty() ? QStringLiteral("0") : opcoes.valor;
    QString aplicado = guardado;
    aplicado.replace(QLatin1String("VAL"), valor);
    const QString duracao = Duracao(aplicado, proxima);
    // A follow-up switched on from an expiry finds the rows that expiry has ended gone.
    ApagaLote();
    if (AD == QLatin1String("A") && !semConsulta) {
        TLinhaAtivo l;
        // The master's combatants' rows are written by no character: the tracker's expiry
        // and the combat's clean-up find only those, whichever sheet the master opened.
        l.idPer = ContextoAcoes::Rastreador() ? 0 : ContextoAcoes::PersonagemAtual();
        l.idCmp = ContextoAcoes::CampanhaAtual();
        l.tipo = selecionada.chaveDono;
        l.idAcao = QString::number(id);
        l.acao = selecionada.ACAO;
        l.beneficios = guardado;
        l.rodada = QString::number(s.vRodada);
        // Started in round 3 with a duration of "5", the row ends at 8. Duracao returns a whole
        // number as text on each of its paths, so toInt does not fail here.
        l.rods = QString::number(s.vRodada + duracao.toInt());
        l.org = selecionada.ORG;
        // If the owner already has this action in the campaign nothing is written, and the
        // existing row keeps its rounds.
        m_repo->InsereSeAusente(l);
    }
    ContextoAcoes::AtivosDoContexto() = Uteis::ListInsertSorted(selecionada.ORG, ContextoAcoes::AtivosDoContexto());
    s.vBENEFICIOS = aplicado;
    // Evaluated from the applied text without the caller's figure, so it can differ from the
    // rounds stored in the row.
    duracaoEfeito = s.vBENEFICIOS.contains(QLatin1String("<ROD>")) ? Duracao(s.vBENEFICIOS, QString()) : QStringLiteral("999");
    // A lone "." counts as no benefit, so the interpreter is not called for it.
    const QString b = s.vBENEFICIOS.trimmed();
    if (!b.isEmpty() && b != QLatin1String("."))
        Beneficio(s.vBENEFICIOS, QStringLiteral("BC"));
    AvisaRastreador();

    const QString idTexto = QString::number(id);
    const QString &chamador = s.CallingFormName;
    if (!semConsulta && (ContextoAcoes::Em(QStringLiteral("FrmFichas"), chamador) || ContextoAcoes::Em(QStringLiteral("FrmFormas"), chamador)) &&
        s.vBENEFICIOS.contains(QLatin1String("<TAL>"))) {
        // The talent id is what stands before "[": "12[x" gives "12". A talent that TalentoDeForma
        // accepts opens the shapes; any other readable id goes to BaixaTalDia.
        const QString valorTal = Uteis::TagValue(QStringLiteral("<TAL>"), s.vBENEFICIOS);
        const int colchete = valorTal.indexOf(QLatin1Char('['));
        const QString talento = colchete < 0 ? QString() : valorTal.left(colchete);
        bool ok = false;
        const int idTal = Acoes::LeId(talento, &ok);
        if (ok) {
            if (vizinhos.TalentoDeForma && vizinhos.TalentoDeForma(idTal)) {
                if (vizinhos.AbreFormas)
                    vizinhos.AbreFormas();
            } else if (vizinhos.BaixaTalDia) {
                vizinhos.BaixaTalDia(QString::number(idTal));
            }
        }
    }

    // At most one branch runs, and the order decides: action 236 with s.vPDJ set and the ids in
    // kMagias come before any damage, and a damage text with "DNA|" is collected in s.vDNA instead
    // of going to AdicionaDano.
    const bool dano = s.vBENEFICIOS.contains(QLatin1String("<DAN>"));
    if (id == 236 && s.vPDJ) {
        if (vizinhos.NovoDia)
            vizinhos.NovoDia(1);
    } else if (ContextoAcoes::Em(idTexto, kMagias)) {
        if (vizinhos.EscondeAcoes)
            vizinhos.EscondeAcoes();
        s.FormReady = false;
        if (vizinhos.AbreMagias)
            vizinhos.AbreMagias();
    } else if (dano && s.vBENEFICIOS.contains(QLatin1String("DNA|"))) {
        const QString e = EntradaDano(s.vBENEFICIOS, s.vElE);
        s.vDNA += (s.vDNA.isEmpty() ? QString() : QStringLiteral(",")) + e;
    } else if (dano) {
        const QString e = EntradaDano(s.vBENEFICIOS, s.vElE);
        // The test keeps FrmAcoes from being listed twice among the calling forms.
        if (!ContextoAcoes::Em(QStringLiteral("FrmAcoes"), chamador))
            s.CallingFormName = Uteis::ListInsertSorted(QStringLiteral("FrmAcoes"), s.CallingFormName);
        s.FormReady = false;
        if (vizinhos.AdicionaDano)
            vizinhos.AdicionaDano(e);
    } else if (id == 114) {
        s.vAguardando = QStringLiteral("Iniciativa");
        s.FormReady = false;
        if (vizinhos.EscondeAcoes)
            vizinhos.EscondeAcoes();
        if (vizinhos.RolaIniciativa)
            vizinhos.RolaIniciativa();
    }
    if (ContextoAcoes::Em(selecionada.ORG, kSurpresa))
        ataqueSurpresa = true;

    // Linked statuses: one starts for as long as this effect lasts, another ends; each
    // test reads the text the previous nested call left.
    if (s.vBENEFICIOS.contains(QLatin1String("<STS>"))) {
        // Must be set right before Ligada, since the next SetaAcao takes and clears it. An effect
        // of 5 rounds gives its status 5 too, unless that status states its own "<DUR>".
        duracaoProxima = duracao;
        Ligada(QStringLiteral("A"), Uteis::TextBetween(QStringLiteral("STS"), QStringLiteral("|"), s.vBENEFICIOS));
    }
    if (s.vBENEFICIOS.contains(QLatin1String("<STO>")))
        Ligada(QStringLiteral("D"), Uteis::TextBetween(QStringLiteral("STO"), QStringLiteral("|"), s.vBENEFICIOS));
    if (s.vVTTAberto && vizinhos.StatusTabuleiro)
        vizinhos.StatusTabuleiro(s.OrgPDJ == QLatin1String("Ficha") ? QStringLiteral("PDJ_") + s.vID_PER : s.vTPINI);
    if (vizinhos.ListaDeNovo)
        vizinhos.ListaDeNovo();
    Uteis::Trace(QStringLiteral("TFrmAcoes.SetaAcao_End"));
}

void TServicoAcoes::ApagaLote()
{
    if (m_lote.ids.isEmpty())
        return;
    // The ids leave the batch before the query runs, so if the delete throws, a later call does
    // not send them again.
    const QList<qint64> ids = std::exchange(m_lote.ids, {});
    m_repo->ApagaLinhas(ids, m_lote.dono, m_lote.cmp);
}

// The tracker acting for a player character tells that player's sheet to refresh: the
// character the effect is on, whichever row the master has selected.
void TServicoAcoes::AvisaRastreador()
{
    if (!ContextoAcoes::Rastreador())
        return;
    IGradeIniciativa *g = EstadoBeneficios().grade;
    const QString dono = selecionada.chaveDono.trimmed();
    if (!g || !dono.startsWith(QLatin1String("PDJ_")))
        return;
    // Starts at row 1, skipping row 0. The return after the first match means at most one message
    // goes out, even if the character appears twice.
    for (int r = 1; r < g->RowCount(); ++r) {
        if (g->Cell(ColunaGrade::TP, r) != QLatin1String("PDJ") || ChaveCombatente(*g, r) != dono)
            continue;
        // "IMP" is the command RegistraImp handles on the receiving side.
        if (vizinhos.EnviaCanal)
            vizinhos.EnviaCanal(QStringLiteral("E"), QStringLiteral("PDJ"), QString::number(ContextoAcoes::CampanhaAtual()),
                                g->Cell(ColunaGrade::ID, r), Canal::TComando({QStringLiteral("IMP")}).Texto());
        return;
    }
}

// Redraws whichever screen owns the effect. The tracker step is separate from the chain above it,
// so it can run as well as one of those branches.
void TServicoAcoes::Refresca()
{
    TSessao &s = Sessao();
    if (s.OrgPDJ == QLatin1String("Ficha")) {
        if (vizinhos.ImprimeFicha)
            vizinhos.ImprimeFicha();
    } else if (s.OrgPDJ == QLatin1String("Forma")) {
        if (vizinhos.CalculoAtivos)
            vizinhos.CalculoAtivos();
        if (vizinhos.RefazForma)
            vizinhos.RefazForma();
    } else if (ContextoAcoes::Aliados()) {
        s.vMontando = true;
        // Clears vMontando even if MontaAliado throws; otherwise the session would stay marked as
        // building.
        struct Fim {
            ~Fim() { Sessao().vMontando = false; }
        } fim;
        if (vizinhos.MontaAliado)
            vizinhos.MontaAliado();
    }
    if (ContextoAcoes::Rastreador() && vizinhos.EfeitoNoRastreador && !selecionada.chaveDono.trimmed().isEmpty())
        vizinhos.EfeitoNoRastreador(selecionada.chaveDono);
}

// Ends the effects of owner tipo that run out within turnos rounds and, when msg is set, reports
// what ended and what goes on. Each expired row is switched off through SetaAcao, but the deletes
// are gathered in m_lote and sent together. An empty tipo does nothing.
void TServicoAcoes::Finalizar(int turnos, const QString &tipo, bool msg)
{
    if (tipo.isEmpty())
        return;
    TSessao &s = Sessao();
    Uteis::Trace(QStringLiteral("TFrmAcoes.Finalizar_") + tipo);
    // Only this campaign's rows (none: those outside any): another campaign's effects
    // are neither ended nor reported.
    const QList<TLinhaAtivo> linhas = m_repo->DoDono(tipo, ContextoAcoes::CampanhaAtual(), ContextoAcoes::Rastreador());
    QStringList acabaram, ativas;
    // Anything an outer expiry still holds goes first; this one's rows go together at its end.
    ApagaLote();
    // In the tracker the owner is the combatant whose rows these are, not whichever row the
    // last action was for: with another key the ended rows were never deleted.
    const QString chaveAntes = selecionada.chaveDono;
    const bool rastreador = ContextoAcoes::Rastreador();
    if (rastreador)
        selecionada.chaveDono = tipo;
    // Switching a row off can lead back here, so the outer batch is set aside and fecha restores
    // it.
    const TLote fora = m_lote;
    m_lote = TLote{true, DonoDoContexto(selecionada.chaveDono), ContextoAcoes::CampanhaAtual(), {}};
    // Runs on the normal and the failing path alike. Rows already switched off are deleted even if
    // a later one throws, and the tracker row is redrawn only after that, so it does not read them
    // again.
    const auto fecha = [&] {
        m_lote.ativo = false;
        ApagaLote();
        m_lote = fora;
        if (rastreador)
            selecionada.chaveDono = chaveAntes;
        // Its row in the tracker follows once the ended rows are gone.
        if (rastreador && !acabaram.isEmpty() && vizinhos.EfeitoNoRastreador)
            vizinhos.EfeitoNoRastreador(tipo);
    };
    try {
        for (const TLinhaAtivo &l : linhas) {
            const int rodada = NumeroServico(l.rodada), rods = NumeroServico(l.rods);
            // A row of rounds 3 to 8 with turnos 1 stays in round 6 (7 < 8) and ends in round 7 (8
            // >= 8). An end not after its start ends immediately.
            if (rods <= rodada || s.vRodada + turnos >= rods) {
                TOpcoesSeta op;
                // op.linha points into linhas, a list read before the loop, so deletes made
                // meanwhile do not disturb it. The row must outlive the call.
                op.linha = &l;
                SetaAcao(QStringLiteral("D"), l.idAcao, QString(), op);
                // Repeated here because SetaAcao does not reach Desliga for a list position that
                // does not exist, and the origin would stay active.
                ContextoAcoes::AtivosDoContexto() = Uteis::ListRemove(OrigemAplicada(l), ContextoAcoes::AtivosDoContexto());
                acabaram << l.acao;
            } else if (turnos > 0) {
                // With turnos 0 the continuing effects are not collected, so only endings are
                // reported.
                ativas << l.acao;
            }
        }
    } catch (...) {
        fecha();
        throw;
    }
    fecha();
    if (msg && vizinhos.Mensagem) {
        const QString fim = acabaram.join(QStringLiteral(", ")), vivo = ativas.join(QStringLiteral(", "));
        // A comma in the joined text selects the plural wording: "A" is singular, "A, B" plural.
        // If nothing ended and nothing continues, texto stays empty and no message is shown.
        const bool variosFim = fim.contains(QLatin1Char(',')), variosVivo = vivo.contains(QLatin1Char(','));
        const QString parteVivo = variosVivo ? QStringLiteral("As Seguintes Ações/Status estão ativas: ") + vivo
                                             : QStringLiteral("A Seguinte Ação/Status está ativa: ") + vivo;
        QString texto;
        if (!fim.isEmpty() && !vivo.isEmpty())
            texto = (variosFim ? QStringLiteral("Foram desativadas as Seguintes Ações/Status: ") + fim +
                                     QStringLiteral(", reative-as se necessário!")
                               : QStringLiteral("A Ação/Status ") + fim +
                                     QStringLiteral(" Foi desativada, reative-a se necessário!")) +
                    QLatin1Char('\r') + parteVivo;
        else if (!fim.isEmpty())
            texto = variosFim ? QStringLiteral("Foram desativadas as Seguintes ações: ") + fim +
                                    QStringLiteral(", reative-as se necessário!")
                              : QStringLiteral("A ação ") + fim + QStringLiteral(" Foi desativada, reative-a se necessário!");
        else if (!vivo.isEmpty())
            texto = QLatin1Char('\r') + parteVivo;
        if (!texto.isEmpty())
            vizinhos.Mensagem(texto);
    }
    Uteis::Trace(QStringLiteral("TFrmAcoes.Finalizar_End"));
}

// Has three uses. Both arguments empty loads the owner's rows into m_rods and returns nothing; an
// empty id with origin "X" is ignored; anything else returns the rounds left, such as "4 Rodadas".
// Before a load the table is queried and a miss reads "0 Rodadas"; after it only m_rods is
// searched and a miss is empty.
QString TServicoAcoes::GetRods(const QString &idAcao, const QString &org)
{
    if (idAcao.isEmpty() && org == QLatin1String("X"))
        return {};
    const QString dono = QStringLiteral("PDJ_") + Sessao().vID_PER;
    auto texto = [](const QString &rodada, const QString &rods) {
        return QString::number(Acoes::RodadasRestantes(NumeroServico(rodada), NumeroServico(rods), Sessao().vRodada)) +
               QStringLiteral(" Rodadas");
    };
    if (idAcao.isEmpty() && org.isEmpty()) {
        CarregaRods(m_repo->Todas(dono));
        return {};
    }
    if (m_rods.isEmpty()) {
        bool ok = false;
        const int id = Acoes::LeId(idAcao, &ok);
        const QList<TLinhaAtivo> l = m_repo->DaAcaoOuOrigem(dono, ok ? id : -1, org);
        return l.isEmpty() ? QStringLiteral("0 Rodadas") : texto(l.first().rodada, l.first().rods);
    }
    for (const TRods &r : m_rods) {
        // Skips the blank entry CarregaRods leaves for an owner without rows, which would
        // otherwise match a question with an empty origin.
        if (r.idAcao.isEmpty() && r.org.isEmpty())
            continue;
        if (r.idAcao == idAcao || r.org == org)
            return texto(r.rodada, r.rods);
    }
    return {};
}

// Replaces the previous list whole. GetRods then answers from this copy, so rows changed later
// show only after another load.
void TServicoAcoes::CarregaRods(const QList<TLinhaAtivo> &linhas)
{
    m_rods.clear();
    for (const TLinhaAtivo &l : linhas)
        m_rods << TRods{l.idAcao, l.org, l.rodada, l.rods};
    // Loaded, even with nothing in it.
    if (m_rods.isEmpty())
        m_rods << TRods{};
}

namespace Acoes {

// Connects the hooks that need only the database, the interpreter or the channel. Those that open
// or redraw forms stay unset here, and the service skips them until someone assigns them.
TVizinhosAcoes VizinhosPadrao()
{
    TVizinhosAcoes v;
    v.Beneficio = [](const QString &b, const QString &m, const QString &c, const QString &o, int id) {
        Uteis::Beneficio_(b, m, c, o, id);
    };
    v.ValorVariavel = [](const QString &f, int modo, int dono) { return Uteis::ValorVariavel(f, modo, dono, 0); };
    v.AcaoRegra = [](int id, QString &acao, QString &beneficios) {
        const QString r = Uteis::SelectRows(QStringLiteral("dados"), QStringLiteral("acoes"),
                                            QStringLiteral("ACAO,BENEFICIOS"),
                                            QStringLiteral("ID = ") + QString::number(id), QString());
        // Returning before the outputs are touched lets SetaAcao keep the name and text it had.
        if (Uteis::RecordCount(r) < 1)
            return false;
        acao = Uteis::GetTag(r, QStringLiteral("ACAO"));
        beneficios = Uteis::GetTag(r, QStringLiteral("BENEFICIOS"));
        return true;
    };
    v.TalentoDeForma = [](int idTal) {
        // These three talents are answered without looking at the table, so Liga passes them to
        // BaixaTalDia even if a shape row names them.
        if (idTal == 6 || idTal == 8 || idTal == 597)
            return false;
        return Uteis::RecordCount(Uteis::SelectRows(QStringLiteral("dados"), QStringLiteral("forma"),
                                                    QStringLiteral("ID_TAL"),
                                                    QStringLiteral("ID_TAL = ") + QString::number(idTal),
                                                    QString())) > 0;
    };
    v.EnviaCanal = [](const QString &tp, const QString &dest, const QString &grp, const QString &idDest,
                      const QString &texto) { Uteis::SendCallBack(tp, dest, grp, idDest, texto); };
    return v;
}

// The receiving end of the message AvisaRastreador sends. The handler ignores the command's
// contents and the sender and just runs atualiza, which is copied into it and may be empty.
void RegistraImp(Canal::TDespachante &despachante, std::function<void()> atualiza)
{
    despachante.Registrar({QStringLiteral("IMP")},
                          [atualiza](const Canal::TComando &, const TRemetente &) {
                              if (atualiza)
                                  atualiza();
                          },
                          Canal::TQuemEnvia::SoMestre);
}

}
