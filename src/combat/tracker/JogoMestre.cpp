#include "JogoMestre.h"
#include "Numeros.h"

#include "CanalMestre.h"
#include "ComandosAlvo.h"
#include "CombatenteAtual.h"
#include "Stores.h"
#include "Tags.h"
#include "Texto.h"
#include "Trace.h"

namespace C = ColunaGrade;

namespace {

QString S(const char *t) { return QString::fromUtf8(t); }

void Rastro(const QString &passo) { Uteis::Trace(QStringLiteral("TFrmINI.Retorno_") + passo); }

// The name a row answers to: less its state in front and a remark in brackets after it.
QString NomeDaLinha(const QString &nome)
{
    QString n = CanalMestre::SemEstado(nome);
    if (n.endsWith(u')')) {
        const qsizetype i = n.lastIndexOf(QLatin1String(" ("));
        if (i > 0)
            n = n.left(i);
    }
    return n;
}

}

TBandoAtaque &BandoAtaque()
{
    static TBandoAtaque b;
    return b;
}

namespace JogoMestre {

Canal::TComando CuraEmDano(const Canal::TComando &cura)
{
    Canal::TComando d({QStringLiteral("MST"), QStringLiteral("ATQ")});
    for (const auto &[nome, valor] : cura.Tags()) {
        if (nome == QLatin1String("CUR")) {
            d.AddTag(QStringLiteral("DN"), valor);
        } else if (nome == QLatin1String("TQ")) {
            d.AddTag(QStringLiteral("NM"), S("Ataque de Toque Cura"));
            d.AddTag(QStringLiteral("TP"), S("Energia Positiva"));
            d.AddTag(nome, valor);
        } else {
            d.AddTag(nome, valor);
        }
    }
    return d;
}

}

TJogoMestre::TJogoMestre(TGradeIniciativa &grade, TPVCombatente &pv) : m_grade(grade), m_pv(pv) {}

void TJogoMestre::ok(const QString &t)
{
    if (vizinhos.OK)
        vizinhos.OK(t);
}

void TJogoMestre::alerta(const QString &t)
{
    if (vizinhos.Alerta)
        vizinhos.Alerta(t);
}

QList<int> TJogoMestre::Alvos(const Canal::TComando &c) const
{
    QList<int> linhas;
    const QString pos = c.Tag(S("POS"));
    if (!pos.isEmpty())
        for (int l = 1; l < m_grade.RowCount(); ++l)
            if (m_grade.Cell(C::IniRow, l) == pos) {
                linhas << l;
                break;
            }
    for (const QString &item : c.Tag(S("ALV")).split(u',', Qt::SkipEmptyParts)) {
        const QString nome = CanalMestre::SemEstado(item.trimmed());
        if (nome.isEmpty())
            continue;
        for (int l = 1; l < m_grade.RowCount(); ++l) {
            if (linhas.contains(l))
                continue;
            // Whole names only: "Orc" is not "Orc Chefe".
            if (NomeDaLinha(m_grade.Cell(C::Nome, l)) == nome || m_grade.Cell(C::Desconhecido, l) == nome)
                linhas << l;
        }
    }
    return linhas;
}

void TJogoMestre::Executa(const Canal::TComando &c)
{
    const TRemetente &r = Sessao().vRemetente;
    if (!Regras::RetornoAceito(c.Tag(S("RET")), r, [&](qint64 id) { return vizinhos.Possui && vizinhos.Possui(r, id); })) {
        // The head and the sender only: the text may be anyone's.
        Uteis::AppendError(S("TFrmINI.Retorno - comando |") + c.Cabeca().join(u'|') + S("| do usuário ") +
                           (r.valido ? r.idUsuario : S("desconhecido")) + S(" recusado: <RET> não é dele"));
        return Rastro(QStringLiteral("Recusado"));
    }
    // A command read without a dispatcher has no head yet: its leading words are it.
    const QStringList cab = c.TamanhoCabeca() > 0 ? c.Cabeca() : c.Palavras().mid(0, 2);
    bando(c);
    if (!manobra(c) && !desarme(c) && cab.value(1) == QLatin1String("ATQ"))
        ataque(c);
    if (cab.value(0) == QLatin1String("MAG") || cab.value(1) == QLatin1String("MAG"))
        if (!magia(c))
            return;
    if (cab.value(0) == S("AÇA"))
        acao(c);
    if (c.TemTag(S("CUR")))
        cura(c);
}

void TJogoMestre::bando(const Canal::TComando &c)
{
    if (!vizinhos.BandoAlvos || !vizinhos.BandoAlvos())
        return;
    TBandoAtaque &b = BandoAtaque();
    b = TBandoAtaque{};
    const int l = m_grade.CurrentRow();
    if (l > 0 && l < m_grade.RowCount() && !m_grade.Cell(C::Bando, l).isEmpty()) {
        b.bando = true;
        b.ataques = std::max(1, Uteis::InteiroOu(c.Tag(S("BAN")), 1));
        b.restantes = b.ataques;
        for (int i = 0; i <= b.ataques; ++i)
            b.resultados << QString();
    }
}

bool TJogoMestre::manobra(const Canal::TComando &c)
{
    const bool aga = c.TemTag(S("AGA")), imb = c.TemTag(S("IMB")), atp = c.TemTag(S("ATP")), enc = c.TemTag(S("ENC"));
    const QString tipo = Regras::TipoManobra(aga, imb, atp, enc);
    if (tipo.isEmpty())
        return false;
    const QString campo = aga ? S("AGA") : imb ? S("IMB") : atp ? S("ATP") : S("ENC");
    const int valor = Uteis::InteiroOu(c.Tag(campo), 0);
    const QString nome = CombatenteAtual().nome;
    const QString atc = c.Tag(S("ATC"));
    const bool ap = c.TemTag(S("AP"));
    Regras::TManobra m;
    if (aga || imb) {
        // The touch armour class of the target's own row, not of a character assembled here.
        const int l = m_grade.CurrentRow();
        const QString ca = l > 0 ? m_grade.Cell(C::CA, l) : QString();
        const int toque = Regras::CAToque(ca).value_or(Uteis::InteiroOu(ca.section(u' ', 0, 0), 0));
        m = Regras::AgarrarOuImobilizar(aga, Regras::Acerta(Uteis::InteiroOu(c.Tag(S("AC")), 0), toque), ap, nome, atc);
    } else {
        m = Regras::AtropelarOuEncontrao(atp, ap, nome, atc);
    }
    ok(m.texto);
    TSessao &s = Sessao();
    s.vCallDano = c.Texto();
    s.CallingFormName = QStringLiteral("FrmINI");
    s.FormReady = false;
    if (m.oportunidade) {
        if (vizinhos.Rolagens)
            vizinhos.Rolagens(S("AtaqueOP"), tipo, true);
    } else if (vizinhos.Teste) {
        vizinhos.Teste({S("Ataque Resistido de ") + tipo, valor,
                        S("Ataque Resistido de ") + tipo + u',' + u'\r' + S("Role pelo App ou Informe o Resultado!")},
                       nullptr, false);
    }
    return true;
}

bool TJogoMestre::desarme(const Canal::TComando &c)
{
    const QString tipo = Regras::TipoDesarme(c.TemTag(S("DSA")), c.TemTag(S("SEP")));
    if (tipo.isEmpty())
        return false;
    const bool ap = c.TemTag(S("AP"));
    TSessao &s = Sessao();
    s.vCallDano = c.Texto();
    s.CallingFormName = QStringLiteral("FrmINI");
    s.FormReady = false;
    if (vizinhos.Rolagens)
        vizinhos.Rolagens(ap ? S("Ataque") : S("AtaqueOP"), tipo, false);
    ok(Regras::TextoDesarme(tipo, ap, CombatenteAtual().nome));
    return true;
}

void TJogoMestre::ataque(const Canal::TComando &c)
{
    if (c.Tag(S("ALV")) != QLatin1String("Outros/Objetos")) {
        Sessao().vCallDano = c.Texto();
        Sessao().FormReady = false;
        if (vizinhos.Dano)
            vizinhos.Dano(true);
        return;
    }
    ok(Regras::TextoObjetos(c.Tag(S("ATC")), c.Tag(S("AC")), c.Tag(S("DN")), c.Tag(S("NM")), c.Tag(S("TP")),
                            c.TemTag(S("DC")), c.Tag(S("CR")), c.Tag(S("DC"))));
}

bool TJogoMestre::magia(const Canal::TComando &c)
{
    const QString ben = Regras::NoPortador(c.Tag(S("BEN")));
    const QString frc = Regras::NoPortador(c.Tag(S("FRC")));
    const QString id = c.Tag(S("ID")).trimmed();
    bool numero = false;
    const int idMagia = id.toInt(&numero);
    if (!numero) {
        Rastro(QStringLiteral("MagiaSemId"));
        return true;
    }
    Canal::TComando comando = c;
    comando.SetTag(S("BEN"), ben);
    if (c.TemTag(S("FRC")))
        comando.SetTag(S("FRC"), frc);

    TEfeitoPendente e;
    e.idAcao = QString::number(idMagia + 5000);
    e.nomeAcao = c.Tag(S("NM")) + S(" (Magia)");
    e.duracao = Regras::DuracaoMagia(ben, c.Tag(S("ROD")));
    e.origem = S("MAG_") + QString::number(idMagia);
    e.combatente = Uteis::InteiroOu(m_grade.CurrentRow() > 0 ? m_grade.Cell(C::IniRow, m_grade.CurrentRow()) : QString(), 0);

    // A spell the sender does not check against spell resistance is not refused by it.
    if (!Regras::SuperaRM(c.Tag(S("RM")), CombatenteAtual().rm, 0)) {
        alerta(c.Tag(S("ATC")) + S(", Não superou tua RM, perdendo sua Magia"));
        return false;
    }
    const Regras::TTesteAlvo t = Regras::TesteMagia(c.Tag(S("FORT")), c.Tag(S("REF")), c.Tag(S("VON")));
    if (t.nome.isEmpty()) {
        const Regras::TBeneficiosMagia b = Regras::MagiaSemTeste(ben, frc);
        e.beneficio = b.beneficio;
        e.fracasso = b.fracasso;
        e.salvo = true;
        if (vizinhos.SeparaEnvia)
            vizinhos.SeparaEnvia(e);
        return true;
    }
    const Regras::TBeneficiosMagia b = Regras::MagiaComTeste(ben, frc);
    e.beneficio = b.beneficio;
    e.fracasso = b.fracasso;
    e.salvo = false;
    TSessao &s = Sessao();
    s.CallingFormName = QStringLiteral("FrmAcoes");
    s.vCallDano = comando.Texto();
    s.FormReady = false;
    if (vizinhos.Teste)
        vizinhos.Teste({t.nome, Uteis::InteiroOu(t.valor, 0),
                        Regras::DescricaoMagia(c.Tag(S("ALV")), c.Tag(S("NM")), c.Tag(S("FT")), c.Tag(S("ATC")),
                                               c.Tag(S("EFT")))},
                       &e, true);
    return true;
}

void TJogoMestre::acao(const Canal::TComando &c)
{
    const QString id = c.Tag(S("ID")).trimmed();
    bool numero = false;
    const int idAcao = id.toInt(&numero);
    if (!numero)
        return Rastro(QStringLiteral("AcaoSemId"));
    TEfeitoPendente e;
    e.beneficio = c.Tag(S("BEN"));
    e.idAcao = QString::number(idAcao);
    e.nomeAcao = c.Tag(S("NM"));
    e.duracao = Uteis::DigitsOnly(Uteis::TagValue(S("<ROD>"), e.beneficio));
    e.origem = S("AÇA_") + e.idAcao;
    e.salvo = true;
    const QString atc = c.Tag(S("ATC"));

    if (!e.beneficio.contains(S("<CDA>"))) {
        if (Sessao().vPDJ) {
            const int l = m_grade.CurrentRow();
            e.combatente = l > 0 ? Uteis::InteiroOu(m_grade.Cell(C::IniRow, l), 0) : 0;
            alerta(CombatenteAtual().nome + S(" foi alvo de ") + atc + S(" usando ") + e.nomeAcao + u'!');
            if (vizinhos.SeparaEnvia)
                vizinhos.SeparaEnvia(e);
            return;
        }
        QString nomes;
        for (int l : Alvos(c)) {
            if (m_grade.Cell(C::TP, l) == QLatin1String("PDJ"))
                continue;
            e.combatente = Uteis::InteiroOu(m_grade.Cell(C::IniRow, l), 0);
            if (vizinhos.SeparaEnvia)
                vizinhos.SeparaEnvia(e);
            nomes += (nomes.isEmpty() ? QString() : S(", ")) + m_grade.Cell(C::Nome, l);
        }
        alerta(nomes + S(" foram alvos de ") + atc + S(" usando ") + e.nomeAcao + u'!');
        return;
    }
    TTesteJogo t;
    t.nome = Regras::TesteAcao(e.beneficio, vizinhos.NomePericia);
    const QString formula = Uteis::TagValue(S("<CDA>"), e.beneficio);
    t.valor = Uteis::InteiroOu(vizinhos.ValorVariavel ? vizinhos.ValorVariavel(formula, Uteis::InteiroOu(CombatenteAtual().idClasse, 0))
                                             : formula,
                      0);
    e.beneficio = Regras::SemAutomatico(e.beneficio);
    e.salvo = false;
    const int l = m_grade.CurrentRow();
    e.combatente = l > 0 ? Uteis::InteiroOu(m_grade.Cell(C::IniRow, l), 0) : 0;
    Sessao().CallingFormName = QStringLiteral("FrmAcoes");
    Sessao().FormReady = false;
    if (vizinhos.Teste)
        vizinhos.Teste(t, &e, true);
}

void TJogoMestre::cura(const Canal::TComando &c)
{
    QString quantidade = c.Tag(S("CUR"));
    const int idClasse = Uteis::InteiroOu(CombatenteAtual().idClasse, 0);
    bool inteiro = false;
    const int valor = quantidade.trimmed().toInt(&inteiro);
    if (!quantidade.isEmpty() && (!inteiro || valor == 0) && vizinhos.ValorVariavel)
        quantidade = vizinhos.ValorVariavel(quantidade, idClasse);
    const int pontos = Uteis::InteiroOu(quantidade, 1);
    const QString atc = c.Tag(S("ATC"));

    QString nomes;
    for (int l : Alvos(c)) {
        if (m_grade.Cell(C::TP, l) == QLatin1String("PDJ"))
            continue;  // player characters heal on their own sheets
        m_grade.SetSelecionada(l);
        if (vizinhos.Seleciona)
            vizinhos.Seleciona(l);
        const TCombatenteAtual &a = CombatenteAtual();
        if (!Regras::SuperaRM(c.Tag(S("RM")), a.rm, 99)) {
            alerta(S("A Cura de ") + atc + S(", Não superou a RM de ") + m_grade.Cell(C::Nome, l));
            continue;
        }
        if (Uteis::GetTag(a.registroMonstro, S("TIPO")) == S("Morto-Vivo") ||
            Uteis::GetTag(a.registroModelo, S("TIPO")) == S("Morto-Vivo")) {
            // Positive energy harms the undead: the damage form weighs it as a touch attack.
            Sessao().vCallDano = JogoMestre::CuraEmDano(c).Texto();
            Sessao().FormReady = false;
            if (vizinhos.Dano)
                vizinhos.Dano(false);
            return;
        }
        if (PVCombatente::Estado(m_grade.Cell(C::Nome, l)) == S("Morto"))
            return;
        nomes += (nomes.isEmpty() ? QString() : S(", ")) + m_grade.Cell(C::Nome, l);
        m_pv.Cura(l, pontos);
    }
    if (nomes.isEmpty())
        return;
    if (vizinhos.ListaAlvos)
        vizinhos.ListaAlvos();
    ok(Regras::TextoCura(nomes, quantidade));
}
