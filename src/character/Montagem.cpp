#include "Montagem.h"

#include "Campanha.h"
#include "ClassesBeneficio.h"
#include "Consulta.h"
#include "EstadoPersonagem.h"
#include "Ficha.h"
#include "FrmModulo.h"
#include "Listas.h"
#include "Numeros.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "Texto.h"
#include "Trace.h"

#include <QDate>
#include <QJsonArray>

namespace Montagem {

namespace {

// A sheet or record id as a whole number; anything else means none.
qint64 Id(const QString &texto)
{
    bool ok = false;
    const qint64 v = texto.trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

QString IdTexto(qint64 id)
{
    return id > 0 ? QString::number(id) : QString();
}

int Numero(const QString &texto, int padrao)
{
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    return ok ? v : padrao;
}

bool TemDigito(const QString &texto)
{
    for (const QChar c : texto)
        if (c.isDigit())
            return true;
    return false;
}

// Whether the signed-in user may open the character of this record: its owner, the
// master of its campaign or an administrator. The server applies the same rule to the
// sheet; checking here keeps a refused load from touching anything.
bool PodeAbrir(const TServicosMontagem &s, const QString &registro)
{
    const TSessao &ss = Sessao();
    if (ss.vAcesso >= 5)
        return true;
    const qint64 usuario = Id(ss.vID_USU);
    if (usuario > 0 && Id(Uteis::GetTag(registro, QStringLiteral("ID_USU"))) == usuario)
        return true;
    const qint64 cmp = Id(Uteis::GetTag(registro, QStringLiteral("ID_CMP")));
    if (cmp <= 0 || usuario <= 0)
        return false;
    const QString campanha = s.SelectRows(QStringLiteral("campanha"), QStringLiteral("campanha"),
                                          QStringLiteral("ID,ID_USU"), QStringLiteral("ID = 0") + QString::number(cmp));
    return Uteis::RecordCount(campanha) > 0 && Id(Uteis::GetTag(campanha, QStringLiteral("ID_USU"))) == usuario;
}

void ResetaTabelas(IFormNiveisMontagem *niveis)
{
    TEstadoPersonagem &e = EstadoPersonagem();
    Uteis::ActivatableBenefits().clear();
    if (e.idiomas.isEmpty())
        e.idiomas = {{QStringLiteral("ID"), QStringLiteral("Idioma"), QStringLiteral("Origem")}};
    e.idiomas.resize(1);
    e.idiomas[0] = Celulas(e.idiomas[0].join(QLatin1Char('|')), 3);
    Tabela &mov = PersonagemRegras().movimento;
    mov.resize(LinhaMovimento::Linhas);
    for (QStringList &linha : mov)
        while (linha.size() < LinhaMovimento::Colunas)
            linha.append(QString());
    mov[LinhaMovimento::Modelo] = QStringList(LinhaMovimento::Colunas);
    if (niveis)
        niveis->LimpaLog();
}

// Step 9: a player's character with no campaign is offered his pending invitation.
void Convite(const TServicosMontagem &s, IFormMontagem *form)
{
    const TSessao &ss = Sessao();
    if (Id(ss.vID_CMP) != 0 || ss.vMestre)
        return;
    const qint64 usuario = Id(ss.vID_USU);
    const QString convites =
        s.SelectRows(QStringLiteral("campanha"), QStringLiteral("convite"), QStringLiteral("ID,ID_CMP,SIT,CAMPANHA"),
                     QStringLiteral("SIT in (1,3,5) and ID_USU = 0") + QString::number(usuario));
    Uteis::RecordReader r(convites);
    if (!r.next())
        return;
    const QString idCmp = r.value(u"ID_CMP");
    if (idCmp.trimmed().isEmpty())
        return;
    const qint64 idConvite = Id(r.value(u"ID"));
    const QString sit = r.value(u"SIT").trimmed();
    const QString campanha = r.value(u"CAMPANHA");
    s.GravaConfigLocal(QStringLiteral("Pergunta"), QStringLiteral("Resposta"), QStringLiteral("Não"));
    if (!form)
        return;
    if (sit == QLatin1String("1"))
        form->Pergunta(135,
                       QStringLiteral("Existe um convite pessoal para participar da campanha ") + campanha +
                           QStringLiteral("\rDeseja Aceitar o convite e associar este personagem a campanha?"),
                       idConvite, idCmp);
    else
        form->Pergunta(138,
                       QStringLiteral("Você já aceitou o convite participar da campanha ") + campanha +
                           QStringLiteral("\rDeseja associar este personagem a campanha?"),
                       idConvite, idCmp);
}

// Step 11, the race record and what it names. A form's and templates' details follow it.
void Raca(const TServicosMontagem &s, const TFicha &f)
{
    TEstadoPersonagem &e = EstadoPersonagem();
    TPersonagemRegras &r = PersonagemRegras();
    const qint64 idRaca = f.IdRaca();
    e.idRaca = IdTexto(idRaca);
    e.idForma = IdTexto(f.IdForma());
    e.tipoForma = f.TipoForma();
    r.idCorpoAlt = int(f.IdForma());
    e.idModelo = IdTexto(f.IdModelo(1));
    e.idModelo2 = IdTexto(f.IdModelo(2));
    if (idRaca <= 0)
        return;
    const QString raca = s.SelectRows(QStringLiteral("dados"), QStringLiteral("vracas"), QStringLiteral("*"),
                                      QStringLiteral("ID = 0") + QString::number(idRaca));
    r.registroRaca = raca;
    e.nomeRaca = Uteis::GetTag(raca, QStringLiteral("RACA"));
    e.idMonstroRaca = IdTexto(Id(Uteis::GetTag(raca, QStringLiteral("ID_MON"))));
    e.dadosVidaRaciais = Numero(Uteis::GetTag(raca, QStringLiteral("QTD_DV")), 0);
    QString fonte = raca;
    if (f.IdForma() > 0) {
        fonte = s.SelectRows(QStringLiteral("dados"), QStringLiteral("monstro"), QStringLiteral("*"),
                             QStringLiteral("ID = 0") + QString::number(f.IdForma()));
        r.registroCorpoAlt = fonte;
    }
    e.tipoCriatura = Uteis::GetTag(fonte, QStringLiteral("TIPO"));
    e.subtiposCriatura = Uteis::GetTag(fonte, QStringLiteral("SUBTIPO"));
    e.espacoAlcance =
        Uteis::GetTag(fonte, QStringLiteral("ESPACO")) + QLatin1Char('/') + Uteis::GetTag(fonte, QStringLiteral("ALCANCE"));
}

// Step 17: experience, level, adjustment, highest and effective level.
void Experiencia(const TServicosMontagem &s, TFicha &f, IFormNiveisMontagem *niveis)
{
    TEstadoPersonagem &e = EstadoPersonagem();
    TPersonagemRegras &r = PersonagemRegras();
    const TCampanha &c = Campanha();
    const QString idPer = Sessao().vID_PER;
    int nivel = f.Nivel();
    e.nivelSimulado = f.Simulado();
    int xp = Id(Sessao().vID_CMP) > 0
                 ? Numero(Uteis::MemIniOp(Uteis::Doc::Conf, QStringLiteral("L"), QStringLiteral("XPTotal"), idPer), 0)
                 : f.XP();
    e.ajusteNivel = f.Ajuste();
    if (niveis)
        niveis->SetAjuste(QString::number(e.ajusteNivel));
    if (xp == 0 && c.vNivelInicial > 1) {
        xp = Numero(s.LookupName(QStringLiteral("xppo"), QStringLiteral("XP"), QString::number(c.vNivelInicial)), 0);
        nivel = c.vNivelInicial;
        f.SetNivel(nivel);
        e.ajusteNivel = 0;
        if (niveis) {
            niveis->SetNV(QString::number(nivel));
            niveis->SetAjuste(QStringLiteral("0"));
        }
        const QString texto = QString::number(xp);
        Uteis::MemIniOp(Uteis::Doc::Conf, QStringLiteral("G"), QStringLiteral("XPs"), idPer,
                        texto + QStringLiteral("<I>") + s.Hoje() + QLatin1Char('|'));
        Uteis::MemIniOp(Uteis::Doc::Conf, QStringLiteral("G"), QStringLiteral("XPTotal"), idPer, texto);
        s.GravaConf();
    }
    if (niveis)
        niveis->SetXP(QString::number(xp));
    const int porXP = std::max(1, Uteis::LevelFromXP(xp) - e.ajusteNivel);
    e.nivelMaximo = std::max(f.Maximo(), porXP);
    f.SetTexto(QStringLiteral("Niveis"), QStringLiteral("Maximo"), QString::number(e.nivelMaximo));
    nivel = std::max({nivel, 1, e.dadosVidaRaciais, e.nivelMaximo});
    r.nivel = nivel;

    const bool temSimulado = f.TemSimulado();
    e.simulacaoAtiva = temSimulado && e.nivelSimulado < nivel;
    if (c.vNiveisNegativos == 1) {
        e.simulacaoAtiva = temSimulado;
        if (niveis)
            niveis->SetDvTmp(e.simulacaoAtiva ? QString::number(e.nivelSimulado - nivel) : QStringLiteral("0"));
        e.deslocamentoNegativo = 0;
    } else {
        // Only while negative levels apply: a sheet without Simulado reads 1, which
        // would otherwise pull every character above level 1 down.
        e.deslocamentoNegativo = e.simulacaoAtiva ? std::min(0, e.nivelSimulado - nivel) : 0;
    }
    e.nivelEfetivo = e.simulacaoAtiva ? e.nivelSimulado : std::max(nivel, e.dadosVidaRaciais);
    if (niveis)
        niveis->SetNEP(QString::number(e.nivelEfetivo + e.ajusteNivel));
}

// Step 21: the class taken at every level.
void TabelaNiveis(const TFicha &f)
{
    TEstadoPersonagem &e = EstadoPersonagem();
    const int nivel = PersonagemRegras().nivel;
    e.niveis.resize(nivel + 1);
    for (QStringList &linha : e.niveis)
        while (linha.size() < ColNivel::Colunas)
            linha.append(QString());
    e.niveis[0] = {QString(), QStringLiteral("DV"), QStringLiteral("NV"), QStringLiteral("Classe"), QStringLiteral("PV")};
    for (int n = 1; n <= nivel; ++n) {
        const QStringList c =
            Celulas(f.Texto(QStringLiteral("Niveis"), QStringLiteral("Nv") + QString::number(n)), 4);
        QStringList &linha = e.niveis[n];
        linha[ColNivel::IdClasse] = c[0];
        linha[ColNivel::Nivel] = QString::number(n);
        linha[ColNivel::NivelClasse] = c[1];
        linha[ColNivel::Classe] = c[2];
        linha[ColNivel::PV] = c[3];
        if (TemDigito(c[0]))
            e.ultimaClasse = c[0];
    }
}

// Step 22: the three stored ability sets into the levels form.
void Atributos(const TFicha &f, IFormNiveisMontagem *niveis)
{
    if (!niveis)
        return;
    const bool compra = Campanha().vAtrPDJ == QString::fromUtf8(CompraPontos);
    const QString iniciais = f.Texto(QStringLiteral("Niveis"), QStringLiteral("Atributos_Iniciais"));
    if (TemDigito(iniciais)) {
        niveis->SetIniciais(Celulas(iniciais, 6));
        if (compra)
            niveis->RecontaPontos();
    } else if (compra) {
        niveis->SetIniciais(QStringList(6, QStringLiteral("8")));
    } else {
        niveis->SetIniciais(QStringList(6));
        niveis->MostraSorteio();
    }
    const QString perm = f.Texto(QStringLiteral("Niveis"), QStringLiteral("Atributos_Permantes"));
    if (!perm.trimmed().isEmpty())
        niveis->SetPermanentes(Celulas(perm, 6));
    const QString permNiv = f.Texto(QStringLiteral("Niveis"), QStringLiteral("Atributos_Perm_Niv"));
    if (!permNiv.trimmed().isEmpty())
        niveis->SetPermNivel(Celulas(permNiv, 6));
}

// Step 23: the skill table, from the sheet or, for a character without stored skills,
// from the campaign's sources.
void Pericias(const TServicosMontagem &s, const TFicha &f)
{
    TEstadoPersonagem &e = EstadoPersonagem();
    int num = f.NumPRC();
    const QString fontes = Uteis::ListaInteiros(Campanha().vFontes);
    const QString criterio = fontes.isEmpty() ? QStringLiteral("ID_FON = 1")
                                              : QStringLiteral("ID_FON in (") + fontes + QLatin1Char(')');
    QStringList nomes = s.ListRows(QStringLiteral("pericias"), QStringLiteral("PERICIA"), criterio)
                            .split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (num < 45)
        num = int(nomes.size()) + 1;
    const int celulas = 2 * PersonagemRegras().nivel + 4;
    e.pericias.resize(std::max(num, 1));
    for (QStringList &linha : e.pericias)
        while (linha.size() < celulas)
            linha.append(QString());
    const bool guardadas = !f.Texto(QStringLiteral("Perícias"), QStringLiteral("PRC1")).trimmed().isEmpty();
    for (int n = 1; n < num; ++n) {
        QStringList &linha = e.pericias[n];
        if (guardadas) {
            QString resto = f.Texto(QStringLiteral("Perícias"), QStringLiteral("PRC") + QString::number(n));
            int soma = 0;
            for (int i = 0; i < celulas; ++i) {
                const qsizetype p = resto.indexOf(QLatin1Char('|'));
                linha[i] = p < 0 ? QString() : resto.left(p);
                if (p >= 0)
                    resto.remove(0, p + 1);
                if (i >= ColPericia::PrimeiroNivel)
                    soma += Numero(linha[i], 0);
            }
            linha[ColPericia::Graduacoes] = QString::number(soma);
        } else {
            const QString nome = n - 1 < nomes.size() ? nomes[n - 1].trimmed() : QString();
            for (QString &cel : linha)
                cel.clear();
            linha[ColPericia::Id] = nome.isEmpty() ? QString()
                                                   : QString::number(s.LookupID(QStringLiteral("pericias"),
                                                                                QStringLiteral("PERICIA"), nome));
            linha[ColPericia::Nome] = nome;
            linha[ColPericia::Graduacoes] = QStringLiteral("0");
        }
    }
}

qint64 &UltimoCarregado()
{
    static qint64 id = 0;
    return id;
}

}

QString Junta(const TServicosMontagem &s, int pergunta, qint64 idConvite, const QString &idCmp)
{
    TSessao &ss = Sessao();
    try {
        s.EntrarCampanha(idConvite, ss.vID_PER);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
    const QString cmp = idCmp.trimmed();
    if (pergunta == 135)
        ss.vID_CMP = cmp.isEmpty() ? QStringLiteral("0") : cmp;
    else
        ss.vID_CMP = idCmp;
    s.LogCampaign(ss.vID_CMP, ss.vUsuario, EstadoPersonagem().PerNome,
                  pergunta == 135 ? QStringLiteral("Entrou da Campanha e associou o personagem")
                                  : QStringLiteral("Associou seu Personagem"));
    // The house rules are the new campaign's from now on.
    s.LerConf();
    return QString();
}

QStringList Celulas(QString texto, int n)
{
    QStringList c;
    for (int i = 0; i < n - 1; ++i) {
        const qsizetype p = texto.indexOf(QLatin1Char('|'));
        if (p < 0) {
            c.append(QString());
            continue;
        }
        c.append(texto.left(p));
        texto.remove(0, p + 1);
    }
    c.append(texto);
    return c;
}

int PontosVidaRegistro(const QString &pv)
{
    if (pv.isEmpty())
        return -99;
    return Numero(pv, 0);
}

TServicosMontagem ServicosPadrao()
{
    TServicosMontagem s;
    s.SelectRows = [](const QString &banco, const QString &tabela, const QString &campos, const QString &condicao) {
        return Uteis::SelectRows(banco, tabela, campos, condicao, QString());
    };
    s.ListRows = [](const QString &tabela, const QString &campo, const QString &criterio) {
        return Uteis::ListRows(QStringLiteral("dados"), tabela, campo, criterio, false);
    };
    s.LookupID = [](const QString &tabela, const QString &campo, const QString &valor) {
        return Uteis::LookupID(QStringLiteral("dados"), tabela, campo, valor);
    };
    s.LookupName = [](const QString &tabela, const QString &campo, const QString &id) {
        return Uteis::LookupName(QStringLiteral("dados"), tabela, campo, id);
    };
    s.ExecDD = [](const QString &sql) { return Uteis::Modulo()->ExecDD(sql); };
    s.LerPer = [](const QString &id) { return Uteis::LerPer(id); };
    s.LerConf = [] { Uteis::LerConf(); };
    s.GravaConf = [] { return Uteis::GravaConf(); };
    s.GravaConfigLocal = [](const QString &secao, const QString &chave, const QString &valor) {
        Uteis::IniFileOp(QStringLiteral("Config"), QStringLiteral("G"), secao, chave, valor);
    };
    s.Hoje = [] { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")); };
    s.EntrarCampanha = [](qint64 idConvite, const QString &idPer) {
        Uteis::ServerCall(QStringLiteral("EntrarCampanha"), QJsonArray{QString::number(idConvite), idPer, QString()});
    };
    s.LogCampaign = [](const QString &idCmp, const QString &usuario, const QString &personagem,
                       const QString &texto) { Uteis::LogCampaign(idCmp, usuario, personagem, texto); };
    return s;
}

TResultadoMontagem Montar(const TServicosMontagem &s, IFormMontagem *form, IFormNiveisMontagem *niveis)
{
    Uteis::Trace(QStringLiteral("TFrmCamPer.Montar"));
    TResultadoMontagem res;
    TSessao &ss = Sessao();

    // The record is read first: a character the caller may not open, or one the server
    // hides, must leave the state, the benefit rows and the sheet store as they were.
    const qint64 idPer = Id(ss.vID_PER);
    const QString registro =
        idPer > 0 ? s.SelectRows(QStringLiteral("campanha"), QStringLiteral("personagem"),
                                 QStringLiteral("ID,ID_USU,ID_CMP,NOME,TP,PV"), QStringLiteral("ID = 0") + QString::number(idPer))
                  : QString();
    if (Uteis::RecordCount(registro) < 1 || !PodeAbrir(s, registro)) {
        res.erro = QString::fromUtf8(SemAcesso);
        return res;
    }

    // Another character starts from the cleared state; a reload keeps what it keeps.
    if (UltimoCarregado() != idPer) {
        Uteis::LimpaEstadoPersonagem();
        UltimoCarregado() = idPer;
    }

    TEstadoPersonagem &e = EstadoPersonagem();
    TEstadoBeneficios &b = EstadoBeneficios();

    // Step 2.
    e.simulacaoAtiva = false;
    e.itemFuria = false;
    e.recarregarMagias = true;
    e.recarregarIdentidade = true;
    e.recarregarNiveis = true;
    e.fichaAlterada = true;
    if (form)
        form->RecarregarIdentidade();
    const QString dono = Uteis::DonoPersonagem();
    b.pv.PV_BF = 0;

    // Step 3: the owner's old benefit rows go before any are stored again.
    if (!s.ExecDD(QStringLiteral("Delete from beneficios Where ID_PM = ") + Uteis::QuotedStr(dono)))
        Uteis::AppendError(QStringLiteral("TFrmCamPer.Montar - beneficios de ") + dono);

    // Step 4.
    e.registroPersonagem = registro;
    const QString cmp = Uteis::GetTag(registro, QStringLiteral("ID_CMP")).trimmed();
    ss.vID_CMP = cmp.isEmpty() ? QStringLiteral("0") : cmp;

    // Step 5.
    s.LerPer(QString::number(idPer));
    TFicha f;

    // Step 6.
    e.PerNome = Uteis::GetTag(registro, QStringLiteral("NOME"));
    if (form)
        form->SetTitulo(QStringLiteral("Tavro       (") + ss.vVersao + QStringLiteral(")       ") + e.PerNome);
    const QString tp = Uteis::GetTag(registro, QStringLiteral("TP")).trimmed();
    const bool linhaComando = !ss.vParamPer.isEmpty();
    ss.vPDJ = tp == QLatin1String("PDJ") || linhaComando;
    e.naoJogador = tp == QLatin1String("PDM") || linhaComando;
    b.pv.PV_ATU = PontosVidaRegistro(Uteis::GetTag(registro, QStringLiteral("PV")));

    // Step 7.
    Uteis::ProcAtual() = QStringLiteral("Recupera PV_ATU do Banco PV_MAX=%1 PV_ATU=%2 PV_TMP=%3 PV_DD=%4 PV_BF=%5 "
                                        "PV_CON=%6 PV_DN=%7")
                             .arg(b.pv.PV_MAX)
                             .arg(b.pv.PV_ATU)
                             .arg(b.pv.PV_TMP)
                             .arg(b.pv.PV_DD)
                             .arg(b.pv.PV_BF)
                             .arg(b.pv.PV_CON)
                             .arg(b.pv.PV_DN);
    Uteis::TraceProc();

    // Steps 8 to 10.
    ResetaTabelas(niveis);
    Convite(s, form);
    s.LerConf();

    // Step 11.
    Raca(s, f);

    // Step 15.
    if (form)
        form->SetTopo(QLatin1Char('(') + QString::number(idPer) + QStringLiteral(") ") + e.PerNome);

    // Step 16.
    e.dominios = f.Dominios().join(QLatin1Char(','));
    e.divindade = f.Texto(QStringLiteral("Persona"), QStringLiteral("Divindade"));
    e.organizacoes.clear();
    for (const QString chave : {QStringLiteral("Organização"), QStringLiteral("Organização2")}) {
        const QString nome = f.Texto(QStringLiteral("Persona"), chave);
        if (!nome.isEmpty())
            e.organizacoes = Uteis::ListInsertSorted(
                QString::number(s.LookupID(QStringLiteral("listas"), QStringLiteral("NOME"), nome)), e.organizacoes);
    }
    e.PFE = f.Pontos(QStringLiteral("PFE"));
    e.PDA = f.Pontos(QStringLiteral("PDA"));
    e.MAC = f.Pontos(QStringLiteral("MAC"));
    e.DEP = f.Pontos(QStringLiteral("DEP"));
    e.LID = f.Pontos(QStringLiteral("LID"));

    // Steps 17 and 18.
    Experiencia(s, f, niveis);
    PersonagemRegras().tamanho = f.Tamanho();

    // Step 20: a number outside 0..2 leaves the word as it was.
    static const char *const lei[] = {"Leal", "Neutro", "Caótico"};
    static const char *const moral[] = {"Bom", "Neutro", "Mau"};
    const int t1 = f.Inteiro(QStringLiteral("Persona"), QStringLiteral("Tendencia1"), 1);
    const int t2 = f.Inteiro(QStringLiteral("Persona"), QStringLiteral("Tendencia2"), 1);
    if (t1 >= 0 && t1 <= 2)
        e.tendenciaLei = QString::fromUtf8(lei[t1]);
    if (t2 >= 0 && t2 <= 2)
        e.tendenciaMoral = QString::fromUtf8(moral[t2]);

    // Steps 21 to 24.
    TabelaNiveis(f);
    Atributos(f, niveis);
    Pericias(s, f);
    res.estagio = e.idRaca.isEmpty() ? 8 : 2;

    Uteis::Trace(QStringLiteral("TFrmCamPer.Montar_End"));
    return res;
}

}
