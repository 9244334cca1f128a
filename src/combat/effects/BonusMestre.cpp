/*
 * Lets the master give a character bonuses or penalties, either as permanent text in the sheet or
 * as temporary grants. A grant is a row in campanha.ativos plus a BUFF command; RecebeBuff handles
 * that command on the player's copy and drives TServicoAcoes. TBonusMestre runs the master's steps
 * over a list that joins active grants with a saved library of earlier ones, and reaches storage
 * through m_dados. Order matters: a row is saved before its activation is sent, and a withdrawal
 * is sent before its row is deleted.
 */
#include "BonusMestre.h"

#include "Comando.h"
#include "Consulta.h"
#include "ContextoAcoes.h"
#include "IniStore.h"
#include "Listas.h"
#include "ServicoAcoes.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "Texto.h"
#include "Trace.h"

namespace BonusMestre {

using ContextoAcoes::CampanhaAtual;

namespace {

// Marks a list row that exists in the database; library rows have an empty state.
const QString kAtivo = QStringLiteral("Ativo");
// Closes each library entry. A single "@" parts name from benefit, which is why names must not
// contain it.
const QString kFim = QStringLiteral("@#");

// Blank or non-numeric text counts as 0, so a grant without a usable duration gets its starting
// round as closing round.
int Inteiro(const QString &texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// Folds blank, invalid, zero and negative ids into 0, which the code below reads as "no stored
// row".
qint64 Id(const QString &texto)
{
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    return ok && n > 0 ? n : 0;
}

// Grants share one action id, so the row id is added to the origin to keep each apart in the
// active list.
QString Chave(qint64 idLinha) { return kOrigem + QLatin1Char('_') + QString::number(idLinha); }

}

// Reads "Força@+2@#Medo@-1@#" as two rows, Força with "+2" and Medo with "-1". Entries without a
// name are skipped, and of two with the same name the first is kept.
QList<TLinhaBonus> LeBiblioteca(const QString &valor)
{
    QList<TLinhaBonus> linhas;
    QStringList nomes;
    for (const QString &entrada : valor.split(kFim, Qt::SkipEmptyParts)) {
        const int arroba = entrada.indexOf(QLatin1Char('@'));
        TLinhaBonus l;
        l.nome = (arroba < 0 ? entrada : entrada.left(arroba)).trimmed();
        // Only the first "@" splits, so later ones stay in the benefit. An entry without "@" is a
        // name with an empty benefit.
        l.beneficio = arroba < 0 ? QString() : entrada.mid(arroba + 1);
        if (l.nome.isEmpty() || nomes.contains(l.nome))
            continue;
        nomes << l.nome;
        linhas << l;
    }
    return linhas;
}

// The inverse of LeBiblioteca. State and id are not stored, so a grant saved while active comes
// back later as a plain library row.
QString ValorBiblioteca(const QList<TLinhaBonus> &linhas)
{
    QString valor;
    for (const TLinhaBonus &l : linhas)
        if (!l.nome.trimmed().isEmpty())
            valor += l.nome + QLatin1Char('@') + l.beneficio + kFim;
    return valor;
}

// Active grants come first and hide a library entry of exactly the same name. Library rows get id
// "0", so sending one creates a grant rather than changing a stored one.
QList<TLinhaBonus> Junta(const QList<TLinhaBonus> &ativos, const QList<TLinhaBonus> &biblioteca)
{
    QList<TLinhaBonus> linhas = ativos;
    for (const TLinhaBonus &b : biblioteca) {
        bool tem = false;
        for (const TLinhaBonus &l : linhas)
            tem = tem || l.nome == b.nome;
        if (!tem)
            linhas << TLinhaBonus{QString(), b.nome, b.beneficio, QStringLiteral("0")};
    }
    return linhas;
}

QString NomeLimpo(const QString &nome)
{
    QString n = Uteis::StripQuotesCommas(nome);
    // An "@" in the name would cut it short when the library is read back. Trimming comes last, to
    // drop spaces the removals expose.
    n.remove(QLatin1Char('@'));
    return n.trimmed();
}

// GravaConcessao pairs these values with kColunas by position, so both lists must change together.
// The fourth value is the closing round: round 4 with duration "3" gives 7.
QStringList ValoresTemporario(qint64 idPer, int rodada, const QString &duracao, const QString &nome, qint64 idCmp,
                              const QString &beneficio)
{
    const QString per = QString::number(idPer);
    return {per,
            QString::number(kIdAcao),
            QString::number(rodada),
            QString::number(rodada + Inteiro(duracao)),
            QStringLiteral("PDJ_") + per,
            nome,
            kOrigem,
            QString::number(idCmp),
            beneficio};
}

Canal::TComando Comando(bool ativa, const QString &nome, const QString &beneficio, qint64 idLinha,
                        const QString &anterior)
{
    Canal::TComando c({ativa ? QStringLiteral("A") : QStringLiteral("D"), QStringLiteral("BUFF")});
    c.AddTag(QStringLiteral("NM"), nome);
    c.AddTag(QStringLiteral("BEN"), beneficio);
    c.AddTag(QStringLiteral("ID"), idLinha);
    // The old benefit goes along only when an activation really changes it; the player's copy then
    // knows what to take back first.
    if (ativa && !anterior.trimmed().isEmpty() && anterior != beneficio)
        c.AddTag(QStringLiteral("ANT"), anterior);
    return c;
}

// Finds the grant's rows by name and switches each on or off. It needs the row to exist for an
// activation; a withdrawal can also work from the command alone.
void RecebeBuff(const QString &ad, const Canal::TComando &comando, TServicoAcoes &servico)
{
    const QString nome = comando.Tag(QStringLiteral("NM"));
    if (nome.trimmed().isEmpty() || (ad != QLatin1String("A") && ad != QLatin1String("D")))
        return;
    Uteis::Trace(QStringLiteral("TFrmFichas.Buff ") + ad + QLatin1Char(' ') + nome);
    // The player hears which grant the master took away.
    if (ad == QLatin1String("D") && servico.vizinhos.Mensagem)
        servico.vizinhos.Mensagem(nome);
    // A grant is always the character's own, whichever sheet form is in front.
    struct TContexto {
        // The destructor puts the earlier origin back on each way out.
        QString antes = Sessao().OrgPDJ;
        TContexto() { Sessao().OrgPDJ = QStringLiteral("Ficha"); }
        ~TContexto() { Sessao().OrgPDJ = antes; }
    } contexto;
    const QString dono = QStringLiteral("PDJ_") + Sessao().vID_PER.trimmed();
    QList<TLinhaAtivo> linhas;
    // The action id and owner narrow the rows, and origin and name then pick the grant. Several
    // rows of the same name are all handled.
    for (const TLinhaAtivo &l : servico.Repositorio().DaAcao(dono, kIdAcao, CampanhaAtual()))
        if (l.org == kOrigem && l.acao == nome)
            linhas << l;
    // Selects the grant, with its row key as origin, before calling SetaAcao. manterLinha is true
    // only for the first half of a changed grant, because the activation that follows still
    // belongs to that row.
    const auto seta = [&](const QString &liga, qint64 idLinha, const QString &beneficio, bool manterLinha) {
        servico.selecionada.ID = QString::number(kIdAcao);
        servico.selecionada.ACAO = nome;
        servico.selecionada.ORG = Chave(idLinha);
        TOpcoesSeta o;
        o.nome = nome;
        o.idLinha = idLinha;
        o.semLinha = beneficio;
        o.manterLinha = manterLinha;
        servico.SetaAcao(liga, QString::number(kIdAcao), beneficio, o);
    };
    // Given again with another string: what only the old one gave goes before the new is on.
    const QString anterior = ad == QLatin1String("A") ? comando.Tag(QStringLiteral("ANT")) : QString();
    for (const TLinhaAtivo &l : linhas) {
        // A grant changed from "+1" to "+2" has its row already at "+2", so the "+1" to remove
        // comes from ANT. It is withdrawn only if this row's key is in the active list; otherwise
        // there is nothing to take back.
        if (!anterior.trimmed().isEmpty() && anterior != l.beneficios &&
            Uteis::ListContains(Chave(l.id), Sessao().vAllAtivos, true, true, false))
            seta(QStringLiteral("D"), l.id, anterior, true);
        seta(ad, l.id, l.beneficios, false);
    }
    // The master deletes a grant right after he tells us: what it gave goes all the same.
    if (linhas.isEmpty() && ad == QLatin1String("D")) {
        // With the row gone, id and benefit come from the command itself; if either is missing
        // there is nothing to withdraw by.
        const qint64 id = Id(comando.Tag(QStringLiteral("ID")));
        const QString beneficio = comando.Tag(QStringLiteral("BEN"));
        if (id > 0 && !beneficio.trimmed().isEmpty())
            seta(ad, id, beneficio, false);
    }
}

// ---- Through the server ----

qint64 TDadosBonusServidor::Campanha() { return CampanhaAtual(); }

int TDadosBonusServidor::Rodada() { return Sessao().vRodada; }

// Gives no id for a blank name, no current campaign, no match or an id that is not positive.
std::optional<qint64> TDadosBonusServidor::IdPersonagem(const QString &nome)
{
    const qint64 cmp = CampanhaAtual();
    if (cmp <= 0 || nome.trimmed().isEmpty())
        return std::nullopt;
    // The search stays inside the current campaign, since the same name may occur in another. The
    // name is free text and therefore goes through QuotedStr.
    const QString texto = Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("personagem"),
                                            QStringLiteral("ID"),
                                            QStringLiteral("ID_CMP = ") + QString::number(cmp) +
                                                QStringLiteral(" and NOME = ") + Uteis::QuotedStr(nome),
                                            QString());
    Uteis::RecordReader r(texto);
    // Only the first record is used.
    if (!r.next())
        return std::nullopt;
    const std::optional<qint64> id = Uteis::IdValido(r.value(u"ID"));
    return id && *id > 0 ? id : std::nullopt;
}

// Fills just id, name and benefits; the other fields of each row keep their defaults.
QList<TLinhaAtivo> TDadosBonusServidor::Concessoes(qint64 idPer)
{
    const QString texto = Uteis::SelectRows(
        QStringLiteral("campanha"), QStringLiteral("ativos"), QStringLiteral("ID,ACAO,BENEFICIOS"),
        QStringLiteral("ID_AÇA = 50 and ID_PER = ") + QString::number(idPer) + QStringLiteral(" and ID_CMP = ") +
            QString::number(CampanhaAtual()) + QStringLiteral(" order by ID"),
        QString());
    QList<TLinhaAtivo> linhas;
    Uteis::RecordReader r(texto);
    while (r.next()) {
        TLinhaAtivo l;
        l.id = r.value(u"ID").toLongLong();
        l.acao = r.value(u"ACAO");
        l.beneficios = r.value(u"BENEFICIOS");
        linhas << l;
    }
    return linhas;
}

qint64 TDadosBonusServidor::GravaConcessao(qint64 id, const QStringList &valores)
{
    // One value each: a benefit string with commas is stored as it is.
    const int novo = Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("ativos"), QString::number(id),
                                       kColunas, valores);
    // Anything not positive becomes 0, which TBonusMestre::Envia reports as a failed save.
    return novo > 0 ? novo : 0;
}

bool TDadosBonusServidor::ApagaConcessao(qint64 id)
{
    // The action number in the condition keeps a wrong id from deleting an active effect of
    // another kind.
    return Uteis::ServerExec(QStringLiteral("delete from campanha.ativos where ID = ") + QString::number(id) +
                             QStringLiteral(" and ID_AÇA = 50"));
}

QString TDadosBonusServidor::Biblioteca(qint64 idPer)
{
    // When the master's store cannot be read the library is empty, and the list shows active
    // grants alone.
    if (!Uteis::LerMST())
        return QString();
    return Uteis::MemIniOp(Uteis::Doc::Mst, QStringLiteral("L"), QStringLiteral("BONUS"), QString::number(idPer));
}

bool TDadosBonusServidor::GravaBiblioteca(qint64 idPer, const QString &valor)
{
    // The store also holds the other characters' libraries. It is read before one key changes, and
    // a failed read ends here so that an incomplete store is not saved over it.
    if (!Uteis::LerMST())
        return false;
    Uteis::MemIniOp(Uteis::Doc::Mst, QStringLiteral("G"), QStringLiteral("BONUS"), QString::number(idPer), valor);
    return Uteis::GravaMST();
}

QString TDadosBonusServidor::Permanente(qint64 idPer)
{
    // Works on a store of its own, so looking up this character leaves the sheet held in
    // Uteis::Doc::Ficha alone.
    IniStore ficha;
    if (!Uteis::LerPer(ficha, QString::number(idPer)))
        return QString();
    return Uteis::MemIniOp(ficha, QStringLiteral("L"), QStringLiteral("Grupo"), QStringLiteral("Bonus"));
}

bool TDadosBonusServidor::GravaPermanente(qint64 idPer, const QString &beneficio)
{
    IniStore ficha;
    // The whole sheet is saved below, so a failed read must stop here; otherwise a sheet holding
    // little more than this key would be written.
    if (!Uteis::LerPer(ficha, QString::number(idPer)))
        return false;
    Uteis::MemIniOp(ficha, QStringLiteral("G"), QStringLiteral("Grupo"), QStringLiteral("Bonus"), beneficio);
    return Uteis::GravaFicha(ficha, QString::number(idPer));
}

void TDadosBonusServidor::Envia(qint64 idPer, const QString &texto)
{
    Uteis::SendCallBack(QStringLiteral("E"), QStringLiteral("PDJ"), QString::number(CampanhaAtual()),
                        QString::number(idPer), texto);
}

// ---- The form's steps ----

bool TBonusMestre::Listar()
{
    // Emptied before the checks, so a failed lookup leaves no rows or selection from the character
    // shown before.
    linhas.clear();
    atual = -1;
    idAtual = QStringLiteral("0");
    if (personagem.trimmed().isEmpty())
        return false;
    const std::optional<qint64> per = m_dados.IdPersonagem(personagem);
    if (!per)
        return false;
    QList<TLinhaBonus> ativos;
    for (const TLinhaAtivo &l : m_dados.Concessoes(*per))
        ativos << TLinhaBonus{kAtivo, l.acao, l.beneficios, QString::number(l.id)};
    linhas = Junta(ativos, LeBiblioteca(m_dados.Biblioteca(*per)));
    // Picks the last row. An empty list passes -1, which clears the selection.
    Seleciona(int(linhas.size()) - 1);
    return true;
}

QString TBonusMestre::Permanente()
{
    if (personagem.trimmed().isEmpty())
        return QString();
    const std::optional<qint64> per = m_dados.IdPersonagem(personagem);
    return per ? m_dados.Permanente(*per) : QString();
}

QString TBonusMestre::Nome() const { return atual >= 0 && atual < linhas.size() ? linhas[atual].nome : QString(); }

QString TBonusMestre::Texto() const
{
    return atual >= 0 && atual < linhas.size() ? linhas[atual].beneficio : QString();
}

// Keeps atual and idAtual in step. Outside the list they become -1 and "0", the state in which
// Envia creates a new grant.
void TBonusMestre::Seleciona(int linha)
{
    if (linha < 0 || linha >= linhas.size()) {
        atual = -1;
        idAtual = QStringLiteral("0");
        return;
    }
    atual = linha;
    idAtual = linhas[linha].id;
}

void TBonusMestre::Novo() { Seleciona(-1); }

// Fills aviso only when it fails, with the field to focus; on success the caller's notice is
// untouched.
std::optional<qint64> TBonusMestre::idPersonagem(TAviso &aviso)
{
    if (personagem.trimmed().isEmpty()) {
        aviso = {TAviso::Tipo::Alerta, QStringLiteral("Defina um Personagem"), TAviso::Foco::Personagem};
        return std::nullopt;
    }
    const std::optional<qint64> per = m_dados.IdPersonagem(personagem);
    if (!per)
        aviso = {TAviso::Tipo::Erro, QStringLiteral("Personagem não encontrado nesta campanha: ") + personagem,
                 TAviso::Foco::Personagem};
    return per;
}

// Needed after Listar, because rows may have moved. Without a match the row Listar chose stays
// selected.
void TBonusMestre::selecionaId(qint64 id)
{
    for (int i = 0; i < linhas.size(); ++i)
        if (linhas[i].id == QString::number(id)) {
            Seleciona(i);
            return;
        }
}

// Replaces the character's library with the rows now in the list, active grants included, so the
// list must be current and belong to idPer.
bool TBonusMestre::gravaBiblioteca(qint64 idPer) { return m_dados.GravaBiblioteca(idPer, ValorBiblioteca(linhas)); }

// Checks the input, then follows one of two routes. A permanent text only goes into the sheet; a
// temporary grant is stored, sent to the player, listed again and kept in the library. A default
// notice on return means success.
TAviso TBonusMestre::Envia(const QString &nomeDigitado, const QString &beneficio, const QString &duracao)
{
    TAviso aviso;
    if (personagem.trimmed().isEmpty()) {
        aviso = {TAviso::Tipo::Alerta, QStringLiteral("Defina um Personagem"), TAviso::Foco::Personagem};
        return aviso;
    }
    const QString nome = NomeLimpo(nomeDigitado);
    // Only a temporary grant has a name to show the player, so a permanent one passes without it.
    if (temporario && nome.isEmpty())
        return {TAviso::Tipo::Alerta,
                QStringLiteral("Defina o Nome do Bônus ou Penalidade que será exibido ao Jogador"), TAviso::Foco::Nome};
    const std::optional<qint64> per = idPersonagem(aviso);
    if (!per)
        return aviso;

    if (!temporario) {
        if (!m_dados.GravaPermanente(*per, beneficio))
            return {TAviso::Tipo::Erro, QStringLiteral("Não foi possível gravar o Bônus ou Penalidade de ") + personagem,
                    TAviso::Foco::Nenhum};
        return {TAviso::Tipo::OK, QStringLiteral("Bônus ou Penalidade enviada para ") + personagem, TAviso::Foco::Nenhum};
    }

    // The string a picked active grant had, for the player's copy to take back.
    QString anterior;
    // Has to be read before the save and the new listing, which replace this text. Id "0" is
    // shared by library rows and is therefore ruled out.
    for (const TLinhaBonus &l : linhas)
        if (l.estado == kAtivo && l.id == idAtual && Id(idAtual) > 0)
            anterior = l.beneficio;
    // A selected active grant is overwritten under its own id, while 0 asks for a new row. The
    // returned id is what the command and the new selection use.
    const qint64 id = m_dados.GravaConcessao(
        Id(idAtual), ValoresTemporario(*per, m_dados.Rodada(), duracao, nome, m_dados.Campanha(), beneficio));
    if (id <= 0)
        return {TAviso::Tipo::Erro, QStringLiteral("Não foi possível gravar o Bônus ou Penalidade de ") + personagem,
                TAviso::Foco::Nenhum};
    // The row exists before the player's copy looks for it.
    m_dados.Envia(*per, Comando(true, nome, beneficio, id, anterior).Texto());
    // The fresh list contains the grant just saved, so the library written next includes it.
    Listar();
    selecionaId(id);
    // By now the grant is stored and sent, so a failure here concerns the library alone and
    // nothing is undone.
    if (!gravaBiblioteca(*per))
        return {TAviso::Tipo::Erro, QStringLiteral("O Bônus foi enviado, mas a biblioteca do Mestre não foi gravada"),
                TAviso::Foco::Nenhum};
    return aviso;
}

// Only sends the withdrawal; the row, the list and the library are not changed here. It needs a
// stored id, so a library row or an empty selection gets the alert.
TAviso TBonusMestre::Desativa(const QString &nome, const QString &beneficio)
{
    const qint64 id = Id(idAtual);
    if (id <= 0)
        return {TAviso::Tipo::Alerta, QStringLiteral("Selecione um Bônus Ativo"), TAviso::Foco::Nenhum};
    TAviso aviso;
    const std::optional<qint64> per = idPersonagem(aviso);
    if (!per)
        return aviso;
    // The player's copy finds the grant by the name it was given, whatever the editor holds now.
    const bool daLinha = atual >= 0 && atual < linhas.size() && linhas[atual].id == idAtual;
    m_dados.Envia(*per, Comando(false, daLinha ? linhas[atual].nome : nome,
                                daLinha ? linhas[atual].beneficio : beneficio, id)
                            .Texto());
    return aviso;
}

// Removes a row from the list and the library, and for an active grant also withdraws it from the
// player and deletes its stored row. An index outside the list does nothing.
TAviso TBonusMestre::Apaga(int linha)
{
    TAviso aviso;
    if (linha < 0 || linha >= linhas.size() || linhas[linha].nome.isEmpty())
        return aviso;
    const std::optional<qint64> per = idPersonagem(aviso);
    if (!per)
        return aviso;
    // A copy, because removeAt below would leave a reference into the list dangling.
    const TLinhaBonus l = linhas[linha];
    const qint64 id = Id(l.id);
    if (l.estado == kAtivo && id > 0) {
        // Queued first; the player's copy withdraws it from the command once the row is gone.
        m_dados.Envia(*per, Comando(false, l.nome, l.beneficio, id).Texto());
        m_dados.ApagaConcessao(id);
    }
    // The shortened list is saved before Listar reads the library again; the other way round the
    // erased entry would return. The save result is kept so that the list is refreshed even when
    // saving failed.
    linhas.removeAt(linha);
    const bool gravou = gravaBiblioteca(*per);
    Listar();
    if (!gravou)
        return {TAviso::Tipo::Erro, QStringLiteral("A biblioteca do Mestre não foi gravada"), TAviso::Foco::Nenhum};
    return aviso;
}

}
