/*
 * Builds plain-text snapshots from two structs of copied form values and moves the roll debug log
 * to the server. TextoRolagens and TextoTeste each fill a local line builder section by section
 * and return its text; neither touches the log. The upload is a chain: Grava decides between
 * sending and discarding, EnviaLog takes the text out of the shared log, and Envia makes the
 * server call and turns an exception into a message. The shared log is empty after either path of
 * Grava's decision.
 */
#include "Depuracao.h"

#include "Conexao.h"
#include "Consulta.h"
#include "ServerCall.h"

#include <QJsonArray>

#include <utility>

namespace Depuracao {

namespace {

constexpr QChar kFim = QLatin1Char('\r');

// Append-only builder. Every helper writes through linha, so the line end is set in one place.
// flag and registro write nothing for false or empty, so in the output a missing line carries that
// meaning.
class TTexto {
public:
    void linha(const QString &t = QString()) { m_t += t + kFim; }
    void controle(const char *nome, const QString &t) { linha(QLatin1String(nome) + QStringLiteral(" := ") + t); }
    void combo(const char *nome, const TCombo &c)
    {
        // Tests whether a choice exists, not whether its text is empty: a chosen item with an
        // empty text still comes out as "Name := ".
        if (c)
            controle(nome, *c);
        else
            linha(QLatin1String(nome) + QStringLiteral(" (Null)"));
    }
    void var(const char *nome, const QString &v) { linha(QLatin1String(nome) + QLatin1Char(':') + v); }
    // A bool passed to var would be promoted to int and land here as 0 or 1; flag() gives the word
    // form.
    void var(const char *nome, int v) { var(nome, QString::number(v)); }
    void flag(const char *nome, bool v)
    {
        if (v)
            linha(QLatin1String(nome) + QStringLiteral(": True"));
    }
    // Index 1 with the names Normal, Com Vantagem, Com Desvantagem writes "Com Vantagem". An index
    // of -1 or past the end of the names writes "Null", so a bad index cannot read outside the
    // list.
    void grupo(const char *titulo, int indice, std::initializer_list<const char *> nomes)
    {
        const QString t = QLatin1String(titulo) + QStringLiteral(": ");
        // The option names hold accented letters such as "Não", so they are read as UTF-8; titles
        // and control names go through Latin-1 and have to stay plain ASCII.
        if (indice >= 0 && indice < int(nomes.size()))
            linha(t + QString::fromUtf8(*(nomes.begin() + indice)));
        else
            linha(t + QStringLiteral("Null"));
    }
    void registro(const char *nome, const QString &t, int n)
    {
        if (!t.isEmpty())
            var(nome, Recorte(t, n));
    }
    void secao(const char *titulo)
    {
        linha();
        linha(QLatin1String(titulo));
    }
    const QString &texto() const { return m_t; }

private:
    QString m_t;
};

// Each word starts with a blank because the caller appends it straight to the number: 3 gives
// "rAcao:3 Teste de Habilidade". An unlisted number adds nothing. The bytes are UTF-8 and need
// fromUtf8.
const char *palavraCategoria(int rAcao)
{
    switch (rAcao) {
    case 0: return " Ataque";
    case 1: return " Ataque Especial";
    case 2: return " Teste de Resistência";
    case 3: return " Teste de Habilidade";
    case 4: return " Teste de Perícia";
    case 5: return " Outros";
    default: return "";
    }
}

}

// Head and tail overlap when the text is shorter than 2n: a record of 30 characters cut with n =
// 25 shows its middle 20 twice. The result has at most 2n + 4 characters.
QString Recorte(const QString &texto, int n)
{
    return texto.left(n) + QStringLiteral("....") + texto.right(n);
}

bool Ativa(bool caixaMarcada, bool rastreio)
{
    return caixaMarcada || rastreio;
}

QString TextoRolagens(const TEstadoRolagens &e)
{
    TTexto t;
    t.linha();
    t.secao("Componentes:");
    t.linha(QStringLiteral("rAcao:") + QString::number(e.rAcao) + QString::fromUtf8(palavraCategoria(e.rAcao)));
    t.combo("CmbRola", e.CmbRola);
    t.controle("EdtCDT", e.EdtCDT);
    t.combo("CmbBase", e.CmbBase);
    t.grupo("Rolagem", e.rolagem, {"Normal", "Com Vantagem", "Com Desvantagem"});
    t.grupo("Ataque", e.ataque, {"Normal", "Surpresa", "Toque"});
    t.grupo("Mostrar Para", e.mostrarPara, {"Personagem", "Todos", "Mestre"});
    t.grupo("Com Teste", e.comTeste, {"Sim", "Não"});
    t.combo("CmbTST", e.CmbTST);
    t.controle("EdtCD", e.EdtCD);
    t.combo("CmbEFT", e.CmbEFT);
    t.controle("EdtDesc", e.EdtDesc);
    // Two booleans cover three buttons: the secret one wins if both are set, and neither set means
    // the visible test.
    if (e.RbTstSec)
        t.linha(QStringLiteral("RbTstSec (Teste Secreto)"));
    else if (e.RbTstNrm)
        t.linha(QStringLiteral("RbTstNrm (Teste Normal)"));
    else
        t.linha(QStringLiteral("RbTstVer (Teste Visivel)"));
    t.linha(e.ChkBlocos ? QStringLiteral("ChkBlocos (Iniciativa em Blocos)")
                        : QStringLiteral("ChkBlocos (Iniciativa Normal)"));
    t.grupo("Alvos", e.alvos, {"Inimigos", "Todos"});

    t.secao("Dados");
    // Runs parallel to e.dados by index. Changing the order of one without the other would print
    // quantities under the wrong die.
    static const int faces[10] = {100, 20, 12, 10, 8, 6, 4, 3, 2, 22};
    for (size_t i = 0; i < e.dados.size(); ++i) {
        const TDadoTile &d = e.dados[i];
        // One filled box is enough for a line: quantity "2" with no bonus at index 5 gives "2d6 +
        // ".
        if (!d.quantidade.isEmpty() || !d.modificador.isEmpty())
            t.linha(d.quantidade + QLatin1Char('d') + QString::number(faces[i]) + QStringLiteral(" + ") + d.modificador);
    }
    if (!e.EdtAc.isEmpty() || !e.EdtDn.isEmpty() || !e.EdtCrit.isEmpty())
        t.linha(QStringLiteral("EdtAc: ") + e.EdtAc + QStringLiteral("    EdtDn: ") + e.EdtDn
                + QStringLiteral("    EdtCrit: ") + e.EdtCrit);

    t.secao("Variaveis Locais");
    t.var("dNorm", e.dNorm);
    t.var("dCrit", e.dCrit);
    t.var("TpArma", e.TpArma);
    t.var("MgMon", e.MgMon);
    t.var("UltimoAlvo", e.UltimoAlvo);
    t.var("DnExtra", e.DnExtra);
    t.var("sDADO", e.sDADO);
    t.var("CallQuebra", e.CallQuebra);
    t.var("IS_ARM", e.IS_ARM);
    t.flag("vPerguntar", e.vPerguntar);
    t.var("InfAc", e.InfAc);
    t.var("InfCri", e.InfCri);
    t.var("InfDn", e.InfDn);
    t.var("DcMon", e.DcMon);
    t.var("sQTDD", e.sQTDD);
    t.var("sDECISIVO", e.sDECISIVO);
    t.var("sDNA", e.sDNA);
    t.var("sMARGEM", e.sMARGEM);
    t.var("sDANO", e.sDANO);
    t.var("uRola", e.uRola);
    t.var("QtdLin", e.QtdLin);
    t.var("rAcOld", e.rAcOld);

    t.secao("Variaveis Gerais");
    t.var("vID_CMP", e.vID_CMP);
    t.var("vID_PER", e.vID_PER);
    t.var("PerNome", e.PerNome);
    t.var("OrgPDJ", e.OrgPDJ);
    t.var("vTPINI", e.vTPINI);
    t.var("vMetodo", e.vMetodo);
    t.var("vATQ_AE", e.vATQ_AE);
    t.var("vAguardando", e.vAguardando);
    t.var("vCallDano", e.vCallDano);
    t.var("vBENEFICIOS", e.vBENEFICIOS);
    t.var("vFRACASSO", e.vFRACASSO);
    t.var("vDNA", e.vDNA);
    t.var("vElE", e.vElE);
    t.var("vAllAtivos", e.vAllAtivos);
    t.var("vAtivosAli", e.vAtivosAli);
    t.var("MetaAtivos", e.MetaAtivos);
    t.var("PerAllTal", e.PerAllTal);
    t.var("PerAllItm", e.PerAllItm);
    t.flag("vMestre", e.vMestre);
    t.flag("vPDJ", e.vPDJ);
    t.linha(QStringLiteral("Campanha:"));
    t.var("vSucesso", e.vSucesso);
    t.var("MultiDn", e.MultiDn);
    t.var("CmpOpsIni", e.CmpOpsIni);
    t.flag("CmpBlocos", e.CmpBlocos);
    t.var("CmpSucFail", e.CmpSucFail);
    t.flag("CmpQuebra", e.CmpQuebra);
    t.flag("Criando", e.Crinado);
    t.flag("vMontando", e.vMontando);
    // During set-up the snapshot ends here, so the ShowForm line below, when present, can say
    // nothing but True.
    if (!e.ShowForm)
        return t.texto();

    t.flag("ShowForm", e.ShowForm);
    // registro would skip an empty record by itself, but the blank line before it would remain;
    // hence the separate test.
    if (!e.QrArma.isEmpty()) {
        t.linha();
        t.registro("QrArma", e.QrArma, 25);
    }
    t.registro("QrPer", e.QrPer, 25);
    t.registro("QrTAM", e.QrTAM, 25);
    t.registro("QrPerRac", e.QrPerRac, 25);
    t.registro("QrMonstro", e.QrMonstro, 25);
    t.registro("QrMagia", e.QrMagia, 25);
    t.linha();
    // Written even without targets, so an empty list shows as a bare heading.
    t.linha(QStringLiteral("vAlvos:"));
    for (const QString &a : e.vAlvos)
        t.linha(a);
    t.linha();
    return t.texto();
}

QString TextoTeste(const TEstadoTeste &e)
{
    TTexto t;
    t.secao("Componentes:");
    t.grupo("Rolagem", e.rolagem, {"Normal", "Com Vantagem", "Com Desvantagem"});
    t.controle("EdtBon", e.EdtBon);
    t.controle("EdtManual", e.EdtManual);

    t.secao("Variaveis Locais");
    t.var("TstTit", e.TstTit);
    t.var("TstCD", e.TstCD);
    // An untouched struct prints -99 here, since numbers are written whatever their value.
    t.var("TstRes", e.TstRes);
    t.var("TstMod", e.TstMod);
    t.var("vConta", e.vConta);
    t.var("ContAli", e.ContAli);
    t.flag("TstResult", e.TstResult);
    t.flag("vTestar", e.vTestar);

    t.secao("Variaveis Gerais");
    t.var("vID_CMP", e.vID_CMP);
    t.var("vID_PER", e.vID_PER);
    t.var("PerNome", e.PerNome);
    t.var("OrgRET", e.OrgRET);
    t.var("OrgPDJ", e.OrgPDJ);
    t.var("vTPINI", e.vTPINI);
    t.var("IniRow", e.IniRow);
    t.var("vAguardando", e.vAguardando);
    t.var("vCallDano", e.vCallDano);
    t.var("vIniciAlvo", e.vIniciAlvo);
    t.var("PerAllTal", e.PerAllTal);
    t.var("PerAllItm", e.PerAllItm);
    // The one flag written either way.
    t.linha(e.vNega ? QStringLiteral("vNega: True") : QStringLiteral("vNega: False"));
    t.flag("vMestre", e.vMestre);
    t.flag("vPDJ", e.vPDJ);
    t.registro("QrTAM", e.QrTAM, 30);
    return t.texto();
}

QString EnviaLog(const QString &form)
{
    // The log is emptied even when the call fails: a stale log would make every later
    // channel call append to it with tracing off.
    return Envia(std::exchange(Uteis::TestDebugText(), QString()), form);
}

// An empty answer means either that the text was stored or that there was nothing to send; the
// caller cannot tell which. Exceptions not derived from std::exception pass through to the caller.
QString Envia(const QString &texto, const QString &form)
{
    if (texto.isEmpty())
        return QString();
    try {
        Uteis::ServerCall(QStringLiteral("EnviarLog"), QJsonArray{texto, form});
    } catch (const std::exception &e) {
        return MotivoErro(e);
    }
    return QString();
}

// Answers empty when the snapshot was not asked for, just as after a successful upload, so callers
// need to react to a non-empty text alone.
QString Grava(const QString &form, bool caixaMarcada, bool rastreio)
{
    if (!Ativa(caixaMarcada, rastreio)) {
        Uteis::TestDebugText().clear();
        return QString();
    }
    return EnviaLog(form);
}

}
