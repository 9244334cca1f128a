#include "MontaTipo.h"

#include "EstadoRolagem.h"
#include "Listas.h"
#include "Numeros.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "Texto.h"
#include "Trace.h"

#include <cmath>

namespace Rolagem {

namespace {

QString s(const char *t) { return QString::fromUtf8(t); }

void trace(const char *nome)
{
    Uteis::ProcAtual() = QStringLiteral("FrmRolagens.") + QLatin1String(nome);
    Uteis::TraceProc();
}

bool temDigito(const QString &t)
{
    for (QChar ch : t)
        if (ch.isDigit())
            return true;
    return false;
}

int inteiro(const QString &t) { return Uteis::TextToInt(t.trimmed()); }

QString campo(const QStringList &l, int i) { return l.value(i).trimmed(); }

const TArgumentosVer verAtaque{true, true, true, false, false, false, true, true};
const TArgumentosVer verResistido{false, true, false, true, false, true, true, true};
const TArgumentosVer verEspecial{false, true, true, false, true, false, true, true};

// The dice rows a special ability's die fills.
int linhaDoDado(const QString &dado)
{
    static const char *dados[] = {"d12", "d10", "d8", "d6", "d4", "d3", "d2"};
    static const int linhas[] = {Dado::D12, Dado::D10, Dado::D8, Dado::D6, Dado::D4, Dado::D3, Dado::D2};
    for (int i = 0; i < 7; ++i)
        if (dado == QLatin1String(dados[i]))
            return linhas[i];
    return -1;
}

// One run of the set-up: what the steps share.
struct TMontagem {
    const QString &tipo;
    TCamposTipo &c;
    IFontesTipo &f;
    IPassosTipo &p;
    IPerguntasRolagem &m;
    TSessao &sessao = Sessao();
    TEstadoRolagem &e = EstadoRolagem();
    TOrigens org = Origens(Sessao().OrgPDJ, Sessao().CallingFormName);

    bool carregouP = false, carregouC = false;
    TValoresPersonagem per;
    TValoresCriatura cri;
    const TValoresPersonagem &P()
    {
        if (!carregouP) {
            per = f.Personagem();
            carregouP = true;
        }
        return per;
    }
    const TValoresCriatura &C()
    {
        if (!carregouC) {
            cri = f.Criatura();
            carregouC = true;
        }
        return cri;
    }
    QString umOuDois() const { return c.rolagemNormal ? QStringLiteral("1") : QStringLiteral("2"); }
    QString donoPersonagem() const { return QStringLiteral("PDJ_") + sessao.vID_PER; }
    void rotulosAtaque()
    {
        c.LbAcerto = QStringLiteral("Acerto:");
        c.LbDano = QStringLiteral("Dano:");
    }

    bool especiais();
    void tamanho();
    void atropelar(int idAcao);
    void agarrar(int idAcao);
    void habilidade();
    void valoresTeste();
    void armas();
    void armasFicha(const QString &numero);
    void escudo();
    void quebraFicha(const QStringList &linha);
    void armasCriatura(const QString &numero);
    void armasRastreador(const QString &numero);
    void checaDesarme();
    void tipoAtaque();
    void danoExtra();
};

// Steps 5 to 10 of the special attacks; true when the set-up ends.
bool TMontagem::especiais()
{
    const QString minusculo = tipo.toLower();
    if (minusculo.contains(QLatin1String("magias")) || minusculo.contains(s("habilidades similares à magia"))) {
        p.Executa(Passo::EntregaMagias, tipo, c);
        return true;
    }
    c.qd[Dado::D20].clear();
    if (tipo == QLatin1String("AE_Desarmar") || tipo == QLatin1String("AE_Separar")) {
        e.vATQ_AE = tipo == QLatin1String("AE_Desarmar") ? QStringLiteral("Desarme") : QStringLiteral("Separar");
        c.LbD22 = e.vATQ_AE;
        c.categoria = 0;
        c.reconstroiLista = true;
        c.LbTopo = QStringLiteral("Ataque de ") + e.vATQ_AE;
        m.Alerta(AvisoDesarme(e.vATQ_AE));
        return true;
    }
    if (tipo == QLatin1String("AE_Atropelar") || tipo == s("AE_Encontrão")) {
        atropelar(tipo == QLatin1String("AE_Atropelar") ? 89 : 95);
        return true;
    }
    if (tipo == QLatin1String("AE_Agarrar") || tipo == QLatin1String("AE_Imobilizar")) {
        agarrar(tipo == QLatin1String("AE_Agarrar") ? 14 : 48);
        return true;
    }
    c.Ver(verEspecial);
    rotulosAtaque();
    if (tipo == QLatin1String("AE_Dano Extra")) {
        c.qd[Dado::D20].clear();
        c.sd[Dado::D20].clear();
        return true;
    }
    habilidade();
    return false;
}

void TMontagem::tamanho()
{
    switch (org.Primeira({Origem::Rastreador, Origem::Aliado, Origem::Forma, Origem::Ficha})) {
    case Origem::Rastreador:
    case Origem::Aliado:
    case Origem::Forma:
        e.QrTAM = f.Tamanho(C().tamanho);
        break;
    case Origem::Ficha:
        e.QrTAM = f.Tamanho(QString::number(P().tamanho + 1));
        break;
    default:
        break;
    }
}

void TMontagem::atropelar(int idAcao)
{
    c.Ver(verResistido);
    c.linhaResistida = true;
    c.qd[Dado::D22] = QStringLiteral("1");
    c.LbD22 = QStringLiteral("Resistido");
    c.LbD20 = QStringLiteral("Toque");
    c.tipoAtaque = 0;
    e.vATQ_AE = tipo.mid(3);
    tamanho();
    const bool ficha = org.Primeira({Origem::Ficha, Origem::Forma, Origem::Aliado, Origem::Rastreador}) == Origem::Ficha;
    const int estabilidade = BonusEstabilidade(ficha ? P().raca : C().registro);
    c.LbD22 = e.vATQ_AE;
    const int base = inteiro(Uteis::GetTag(e.QrTAM, QStringLiteral("ATROPELAR"))) + estabilidade;
    const QString id = QString::number(idAcao);
    switch (org.Primeira({Origem::Ficha, Origem::Forma, Origem::Aliado, Origem::Rastreador})) {
    case Origem::Ficha:
        c.sd[Dado::D22] = QString::number(base + P().mod(Hab::FOR)
                                          + f.SomaBeneficios(s("<AÇA>"), id, donoPersonagem(), QStringLiteral("P")));
        break;
    case Origem::Forma:
    case Origem::Aliado:
    case Origem::Rastreador:
        c.sd[Dado::D22] = QString::number(base + C().mod(Hab::FOR)
                                          + f.SomaBeneficios(s("<AÇA>"), id, sessao.vTPINI, QStringLiteral("M")));
        break;
    default:
        break;
    }
}

void TMontagem::agarrar(int idAcao)
{
    c.Ver(verResistido);
    c.linhaResistida = true;
    c.qd[Dado::D20] = QStringLiteral("1");
    c.qd[Dado::D22] = QStringLiteral("1");
    c.LbD22 = QStringLiteral("Resistido");
    c.LbD20 = QStringLiteral("Toque");
    c.tipoAtaque = 0;
    e.vATQ_AE = tipo.mid(3);
    tamanho();
    const int toqueTam = inteiro(Uteis::GetTag(e.QrTAM, QStringLiteral("AC_CA")));
    const int agarrar = inteiro(Uteis::GetTag(e.QrTAM, QStringLiteral("AGARRAR")));
    const QString toque = f.LerFicha(QStringLiteral("Ataques"), QStringLiteral("Toque"));
    const QString id = QString::number(idAcao);
    const auto soma = [&](const QString &dono, const char *modo) {
        return f.SomaBeneficios(s("<AÇA>"), id, dono, QLatin1String(modo));
    };
    switch (org.Primeira({Origem::Ficha, Origem::Forma, Origem::Aliado, Origem::Rastreador})) {
    case Origem::Ficha:
        c.sd[Dado::D20] = toque;
        c.sd[Dado::D22] = QString::number(static_cast<int>(Uteis::Trunca(P().bba)) + P().mod(Hab::FOR) + agarrar
                                          + soma(donoPersonagem(), "P"));
        break;
    case Origem::Forma:
        c.sd[Dado::D20] = QString::number(inteiro(toque) + C().mod(Hab::FOR) - P().mod(Hab::FOR));
        c.sd[Dado::D22] = QString::number(static_cast<int>(Uteis::Trunca(P().bba)) + C().mod(Hab::FOR) + agarrar
                                          + soma(sessao.vTPINI, "M"));
        break;
    case Origem::Aliado:
    case Origem::Rastreador:
        c.sd[Dado::D20] = QString::number(C().bba + C().mod(Hab::FOR) + toqueTam);
        c.sd[Dado::D22] = QString::number(C().bba + C().mod(Hab::FOR) + agarrar + soma(sessao.vTPINI, "M"));
        break;
    default:
        break;
    }
    c.LbD22 = e.vATQ_AE;
}

// One entry of the special-ability list.
void TMontagem::habilidade()
{
    const int indice = IndiceEspecial(tipo);
    const QStringList entrada = indice >= 0 ? f.Especiais().value(indice) : QStringList();
    const auto cel = [&](int i) { return campo(entrada, i); };
    const QString dado = cel(ColEspecial::Dado).toLower();
    e.arma.dNorm = dado;
    QString bonusDano = QStringLiteral("0");
    const QString beneficio = cel(ColEspecial::Beneficio);
    if (beneficio.contains(QLatin1String("<TPA>"))) {
        c.qd[Dado::D20] = umOuDois();
        const bool corpo = beneficio.contains(QLatin1String("ACC|")) || beneficio.contains(QLatin1String("ATQ|"));
        const bool distancia = !corpo && (beneficio.contains(QLatin1String("AAD|"))
                                          || beneficio.contains(QLatin1String("ATD|"))
                                          || beneficio.contains(QLatin1String("AAR|")));
        if (corpo || distancia) {
            const int hab = corpo ? Hab::FOR : Hab::DES;
            switch (org.Primeira({Origem::Rastreador, Origem::Ficha, Origem::Forma, Origem::Aliado})) {
            case Origem::Rastreador:
            case Origem::Aliado:
                c.sd[Dado::D20] = QString::number(C().bba + C().mod(hab)
                                                  + inteiro(Uteis::GetTag(e.QrTAM, QStringLiteral("AC_CA"))));
                break;
            case Origem::Ficha:
                c.sd[Dado::D20] = corpo ? f.LerFicha(QStringLiteral("Ataques"), QStringLiteral("Toque"))
                                        : QString::number(inteiro(f.LerFicha(QStringLiteral("Ataques"),
                                                                             QStringLiteral("ToqueDistancia"))));
                break;
            case Origem::Forma: {
                const QString chave = corpo ? QStringLiteral("Toque") : QStringLiteral("ToqueDistancia");
                c.sd[Dado::D20] = QString::number(inteiro(f.LerFicha(QStringLiteral("Ataques"), chave)) + C().mod(hab)
                                                  - P().mod(hab));
                break;
            }
            default:
                break;
            }
        }
    }
    const QString mult = cel(ColEspecial::MultForca);
    if (temDigito(mult)) {
        switch (org.Primeira({Origem::Rastreador, Origem::Ficha, Origem::Forma, Origem::Aliado})) {
        case Origem::Rastreador:
        case Origem::Forma:
        case Origem::Aliado:
            bonusDano = DanoForca(mult, C().mod(Hab::FOR));
            break;
        case Origem::Ficha:
            bonusDano = DanoForca(mult, P().mod(Hab::FOR));
            break;
        default:
            break;
        }
    }
    c.EdtDesc = cel(ColEspecial::Complemento);
    const bool expulsar = tipo.toLower().contains(QLatin1String("expulsar ou fascinar mortos-vivos"));
    const int linha = linhaDoDado(dado);
    if (linha >= 0 && !(expulsar && linha == Dado::D6)) {
        c.qd[linha] = cel(ColEspecial::QtdDados);
        c.sd[linha] = bonusDano;
    }
    if (expulsar)
        p.Executa(Passo::Expulsar, tipo, c);
    const QString teste = cel(ColEspecial::Resistencia);
    if (teste.isEmpty()) {
        c.RbSim = false;
        return;
    }
    c.RbSim = true;
    if (teste == QLatin1String("FORT"))
        c.CmbTST = 0;
    else if (teste == QLatin1String("REF"))
        c.CmbTST = 1;
    else if (teste == QLatin1String("VON"))
        c.CmbTST = 2;
    const QString baseCD = cel(ColEspecial::CD);
    const int hab = IndiceHabilidade(baseCD);
    if (hab >= 0) {
        const QString &cfn = sessao.CallingFormName;
        const bool criatura = Uteis::ListContains(QStringLiteral("FrmINI"), cfn, true, false, true)
                              || Uteis::ListContains(QStringLiteral("FrmFormas"), cfn, true, false, true)
                              || Uteis::ListContains(QStringLiteral("FrmAliados"), cfn, true, false, true);
        c.EdtCD = QString::number(criatura ? CDHabilidade(C().dadosVida, C().mod(hab))
                                           : CDHabilidade(P().nivel, P().mod(hab)));
    } else {
        c.EdtCD = baseCD;
    }
    static const QStringList efeitos = {QStringLiteral("Anula"), QStringLiteral("Desacredita"),
                                        QStringLiteral("Parcial"), QStringLiteral("Reduz")};
    const QString efeito = cel(ColEspecial::Efeito);
    c.CmbEFT = efeitos.contains(efeito) ? efeito : QString();
}

// Step 4.9 for the kinds that are not tests.
void TMontagem::valoresTeste()
{
    if (tipo.contains(QLatin1String("Teste de")) || tipo == QLatin1String("Iniciativa")) {
        p.Executa(Passo::ValoresTeste, tipo, c);
        return;
    }
    if (org.ficha || org.aliado || org.forma) {
        if (!tipo.startsWith(QLatin1String("AE_")))
            c.sd[Dado::D20].clear();
    } else if (!org.rastreador) {
        c.sd[Dado::D20].clear();
    }
}

void TMontagem::armas()
{
    const QString numero = NumeroTipo(tipo);
    if (numero.isEmpty())
        return;
    const bool fornecida = numero == QLatin1String("000") && !f.ArmaFornecida().trimmed().isEmpty();
    bool ficha = org.ficha;
    bool criatura = org.aliado || org.forma;
    if (org.forma) {
        // A shape that also lists the character's weapons: the kind names either a row of
        // the attack list or an entry of the shape's own attacks, never both.
        ficha = false;
        if (c.armasProprias) {
            const int n = inteiro(numero);
            const QString nomeLinha = campo(f.LinhaAtaque(n), ColAtaqueFicha::Nome);
            const QString prefixo = numero + QLatin1Char('_');
            ficha = fornecida || (!nomeLinha.isEmpty() && tipo == prefixo + nomeLinha);
            criatura = !ficha;
        }
    }
    if (ficha)
        armasFicha(numero);
    if (criatura)
        armasCriatura(numero);
    if (org.rastreador)
        armasRastreador(numero);
}

void TMontagem::armasFicha(const QString &numero)
{
    c.Ver(verAtaque);
    rotulosAtaque();
    const QString fornecida = f.ArmaFornecida();
    const int bba = static_cast<int>(Uteis::Trunca(P().bba));
    if (numero != QLatin1String("000") || fornecida.trimmed().isEmpty()) {
        const int n = temDigito(numero) ? inteiro(numero) : 1;
        const QStringList linha = f.LinhaAtaque(n);
        c.sd[Dado::D20] = campo(linha, ColAtaqueFicha::Total);
        e.arma.TpArma = campo(linha, ColAtaqueFicha::TipoDano);
        e.arma.duasMaos = campo(linha, ColAtaqueFicha::Maos) == QLatin1String("Duas");
        e.arma.CallQuebra.clear();
        const QString idItem = campo(linha, ColAtaqueFicha::IdItem);
        e.arma.QrArma = idItem.isEmpty() ? QString() : f.Item(idItem, true);
        escudo();
        quebraFicha(linha);
        c.CmbBase = BasesAtaque(bba);
        c.base = 0;
        e.arma.DnExtra = campo(linha, ColAtaqueFicha::Extras);
        return;
    }
    e.arma.QrArma = f.Item(Uteis::GetTag(fornecida, QStringLiteral("ID_ARM")), false);
    e.arma.duasMaos = false;
    e.arma.CallQuebra.clear();
    c.sd[Dado::D20] = QString::number(BonusArmaFornecida(fornecida, bba, P().atributos));
    c.CmbBase = BasesAtaque(bba);
    c.base = 0;
}

// Two hands and a shield: a buckler costs 1, any larger shield asks to drop it.
void TMontagem::escudo()
{
    if (!e.arma.duasMaos)
        return;
    const QString nome = f.LerFicha(QStringLiteral("Espaco"), QStringLiteral("Escudo"));
    if (nome.trimmed().isEmpty() || Uteis::ListContains(s("AÇA_208"), sessao.vAllAtivos, true, false, true))
        return;
    const QString registro = f.Escudo(sessao.vID_PER, nome);
    const QString idItem = Uteis::GetTag(registro, QStringLiteral("ID_ITEM")).trimmed();
    // A name the character owns no row of is no shield in hand.
    if (idItem.isEmpty())
        return;
    const QString custom = Uteis::GetTag(registro, QStringLiteral("CUSTOM"));
    if (custom.contains(QLatin1String("<CHAB>45-")) || custom.contains(QLatin1String("-45-")))
        return;
    if (f.ItemCampo(idItem, QStringLiteral("SIMILAR")) == QLatin1String("Broquel")) {
        c.sd[Dado::D20] = QString::number(inteiro(c.sd[Dado::D20]) - 1);
        m.Alerta(AvisoBroquel());
    } else {
        m.Pergunta(PerguntaEscudo(), QStringLiteral("Sim"), QString(), s("Não"), PerguntaEscudoNumero);
    }
}

void TMontagem::quebraFicha(const QStringList &linha)
{
    if (!f.RegraQuebra() || P().pdm)
        return;
    const QString idLinha = campo(linha, ColAtaqueFicha::IdLinha);
    if (inteiro(idLinha) == 0)
        return;
    e.arma.CallQuebra = QuebraFicha(f.Quebrar(idLinha), idLinha);
}

void TMontagem::armasCriatura(const QString &numero)
{
    c.Ver(verAtaque);
    rotulosAtaque();
    const QStringList ataque = f.AtaquesCriatura().value(inteiro(numero));
    const auto cel = [&](int i) { return campo(ataque, i); };
    e.arma.DnExtra = cel(ColAtaqueCriatura::Extra);
    const QString idItem = cel(ColAtaqueCriatura::IdItem);
    e.arma.QrArma = idItem.isEmpty() ? QString() : f.Item(idItem, true);
    e.arma.CallQuebra.clear();
    if (f.RegraQuebra() && !P().pdm)
        e.arma.CallQuebra = QuebraCriatura(e.arma.QrArma, inteiro(Uteis::GetTag(e.arma.QrArma, QStringLiteral("MAGICO"))));
    const QString especie = cel(ColAtaqueCriatura::Tipo);
    if (especie == QLatin1String("0")) {
        c.CmbBase = BasesAtaque(C().bba);
        c.base = 0;
    } else {
        c.CmbBase = BasesNaturais();
        c.base = especie == QLatin1String("2") ? 1 : 0;
    }
}

void TMontagem::armasRastreador(const QString &numero)
{
    c.Ver(verAtaque);
    rotulosAtaque();
    const QString fornecida = f.ArmaFornecida();
    if (numero != QLatin1String("000") || fornecida.trimmed().isEmpty()) {
        const int n = temDigito(numero) ? inteiro(numero) : 1;
        const QStringList linha = Uteis::GetTag(f.AtaquesRastreador(), QStringLiteral("AR") + QString::number(n))
                                      .split(QLatin1Char('|'));
        // Fields count from 1; the line opens with "|".
        const auto fld = [&](int i) { return campo(linha, i - 1); };
        e.arma.DnExtra = fld(9);
        const QString idItem = fld(2);
        e.arma.QrArma = idItem.isEmpty() ? QString() : f.Item(idItem, true);
        e.arma.CallQuebra.clear();
        if (f.RegraQuebra() && !P().pdm)
            e.arma.CallQuebra = QuebraCriatura(e.arma.QrArma, inteiro(fld(7)));
        if (fld(4) == QLatin1String("BZ")) {
            c.CmbBase = BasesAtaque(C().bba);
            c.base = 0;
        } else {
            c.CmbBase = BasesNaturais();
            c.base = fld(4) == QLatin1String("2") ? 1 : 0;
        }
        return;
    }
    e.arma.QrArma = f.Item(Uteis::GetTag(fornecida, QStringLiteral("ID_ARM")), false);
    e.arma.duasMaos = false;
    e.arma.CallQuebra.clear();
    c.sd[Dado::D20] = QString::number(BonusArmaFornecida(fornecida, C().bba, C().atributos));
    c.CmbBase = BasesAtaque(C().bba);
    c.base = 0;
}

void TMontagem::checaDesarme()
{
    if (c.categoria != 0 || (e.vATQ_AE != QLatin1String("Desarme") && e.vATQ_AE != QLatin1String("Separar")))
        return;
    if (NumeroTipo(tipo).isEmpty() || e.arma.QrArma.trimmed().isEmpty())
        return;
    if (Uteis::GetTag(e.arma.QrArma, QStringLiteral("BASE")) != QLatin1String("CC"))
        m.Alerta(AvisoCorpoACorpo(e.vATQ_AE, P().nome));
}

void TMontagem::tipoAtaque()
{
    if (tipo == QLatin1String("Ataque de Toque") || tipo == s("Ataque de Toque a Distância")) {
        c.Ver(verAtaque);
        rotulosAtaque();
        c.tipoAtaque = 0;
        c.CmbBase = QStringList{QStringLiteral("Base de Ataque 1")};
        c.base = 0;
    } else if (tipo.startsWith(QLatin1String("AE_"))) {
        c.tipoAtaque = 2;
    }
}

void TMontagem::danoExtra()
{
    const QString &dna = sessao.vDNA;
    if (NumeroTipo(tipo).isEmpty() || dna.trimmed().isEmpty())
        return;
    p.DnAdd(dna, c);
    for (const QString &item : dna.split(QLatin1Char(','))) {
        QString t = Uteis::TextBetween(QStringLiteral("DAN"), QStringLiteral("|"), item);
        t.remove(QLatin1String("DNA")).remove(QLatin1Char('(')).remove(QLatin1Char(')'));
        if (!t.isEmpty())
            e.arma.DnExtra += QLatin1Char(' ') + t;
    }
}

}

int IndiceHabilidade(const QString &abrev)
{
    static const QStringList nomes = {QStringLiteral("FOR"), QStringLiteral("DES"), QStringLiteral("CON"),
                                      QStringLiteral("INT"), QStringLiteral("SAB"), QStringLiteral("CAR")};
    return static_cast<int>(nomes.indexOf(abrev.trimmed()));
}

int TValoresPersonagem::mod(int hab) const
{
    return hab >= 0 && hab < 6 ? Uteis::AbilityModifier(atributos[hab]) : 0;
}

int TValoresCriatura::mod(int hab) const
{
    return hab >= 0 && hab < 6 ? Uteis::AbilityModifier(atributos[hab]) : 0;
}

bool TOrigens::tem(Origem o) const
{
    switch (o) {
    case Origem::Ficha:
        return ficha;
    case Origem::Forma:
        return forma;
    case Origem::Aliado:
        return aliado;
    case Origem::Rastreador:
        return rastreador;
    default:
        return false;
    }
}

Origem TOrigens::Primeira(std::initializer_list<Origem> ordem) const
{
    for (Origem o : ordem)
        if (tem(o))
            return o;
    return Origem::Nenhuma;
}

TOrigens Origens(const QString &orgPDJ, const QString &callingFormName)
{
    TOrigens o;
    o.ficha = orgPDJ == QLatin1String("Ficha");
    o.forma = orgPDJ == QLatin1String("Forma");
    o.aliado = orgPDJ == QLatin1String("Aliados");
    o.rastreador = Uteis::ListContains(QStringLiteral("FrmINI"), callingFormName, true, false, true);
    return o;
}

QString NumeroTipo(const QString &tipo) { return Uteis::DigitsOnly(tipo.left(3)); }

int IndiceEspecial(const QString &tipo)
{
    if (!tipo.startsWith(QLatin1String("AE_")))
        return -1;
    const QString d = Uteis::DigitsOnly(tipo.mid(3, 3));
    return d.isEmpty() ? -1 : d.toInt();
}

QStringList BasesAtaque(int bba)
{
    QStringList r{QStringLiteral("Base de Ataque 1")};
    if (bba > 5)
        r << QStringLiteral("Base de Ataque 2");
    if (bba > 10)
        r << QStringLiteral("Base de Ataque 3");
    if (bba > 15)
        r << QStringLiteral("Base de Ataque 4");
    return r;
}

QStringList BasesNaturais() { return {s("Ataque Primário"), s("Ataque Secundário")}; }

int BonusEstabilidade(const QString &registroRaca)
{
    const QString bipede = Uteis::GetTag(registroRaca, QStringLiteral("BIPEDE")).trimmed();
    if (Uteis::GetTag(registroRaca, QStringLiteral("RACIAL")).contains(s("Anão")) || bipede == QLatin1String("Q")
        || bipede == QLatin1String("R"))
        return 4;
    return 0;
}

int CDHabilidade(int dadosVida, int modificador)
{
    return static_cast<int>(Uteis::Trunca(dadosVida / 2.0 + 10 + modificador));
}

QString DanoForca(const QString &multiplicador, int modForca)
{
    if (!temDigito(multiplicador))
        return QStringLiteral("0");
    QString t = multiplicador.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    double m = t.toDouble(&ok);
    if (!ok || !std::isfinite(m))
        m = 1;
    return Uteis::SignedText(Uteis::Trunca(m * modForca));
}

TDurezaPV DurezaPV(const QString &similar, const QString &categoria, int magico)
{
    TDurezaPV r;
    static const QStringList macias = {QStringLiteral("Cajado"), QStringLiteral("Clava"), QStringLiteral("Sasumata"),
                                       QStringLiteral("Tonfa")};
    r.dureza = macias.contains(similar.trimmed()) ? 5 : 10;
    const QString cat = categoria.trimmed();
    if (cat == QLatin1String("Leve"))
        r.pv = 20;
    else if (cat == s("Uma mão"))
        r.pv = 25;
    else if (cat == s("Duas Mãos"))
        r.pv = 30;
    else if (cat == QLatin1String("Dupla"))
        r.pv = 40;
    if (magico > 0) {
        r.dureza += 2 * magico;
        r.pv += 10 * magico;
    }
    return r;
}

QString QuebraCriatura(const QString &registroItem, int magico)
{
    const QString quebra = Uteis::GetTag(registroItem, QStringLiteral("QUEBRA"));
    if (quebra.isEmpty())
        return QString();
    const TDurezaPV d = DurezaPV(Uteis::GetTag(registroItem, QStringLiteral("SIMILAR")),
                                 Uteis::GetTag(registroItem, QStringLiteral("CATEGORIA")), magico);
    return QStringLiteral("<QB>") + quebra + QLatin1Char('|') + QString::number(d.dureza) + QLatin1Char('|')
           + QString::number(d.pv) + QLatin1Char('|') + Uteis::GetTag(registroItem, QStringLiteral("TIPO")).left(1)
           + QStringLiteral("</QB>");
}

QString QuebraFicha(const QString &quebrar, const QString &idLinha)
{
    if (quebrar.isEmpty())
        return QString();
    return QStringLiteral("<QB>") + quebrar + QLatin1Char('|') + idLinha + QStringLiteral("</QB>");
}

int BonusArmaFornecida(const QString &registro, int bba, const std::array<int, 6> &atributos)
{
    int total = inteiro(Uteis::GetTag(registro, QStringLiteral("AAC")));
    total += registro.contains(QLatin1String("BBA")) ? bba : inteiro(Uteis::GetTag(registro, QStringLiteral("NC")));
    const int hab = IndiceHabilidade(Uteis::GetTag(registro, QStringLiteral("ATR")));
    if (hab >= 0 && hab != Hab::CON)
        total += Uteis::AbilityModifier(atributos[hab]);
    return total;
}

QString CondicaoEscudo(const QString &idPer, const QString &nome)
{
    const auto id = Uteis::IdValido(idPer);
    if (!id)
        return QString();
    return QStringLiteral("ID_PER = ") + QString::number(*id) + QStringLiteral(" and ITEM = ") + Uteis::QuotedStr(nome);
}

QString CondicaoLinhaItem(const QString &idLinha)
{
    const auto id = Uteis::IdValido(idLinha.trimmed());
    if (!id)
        return QString();
    return QStringLiteral("ID = ") + QString::number(*id);
}

QString AvisoDesarme(const QString &ataque)
{
    return s("Defina a Arma com que irá fazer o Ataque de ") + ataque + QStringLiteral(" e o alvo do ataque.")
           + QLatin1Char('\r') + s("O alvo definirá a arma atacada em seu aplicativo.");
}

QString AvisoBroquel() { return s("Penalidade de -1 no Acerto por atacar com duas mãos uando Boquel"); }

QString PerguntaEscudo()
{
    return s("Não é possível atacar com as Duas Mãos usando Escudos maiores que um Broquel!\r"
             "Deseja considerar o Escudo como desequipado (Ação de Movimento)");
}

QString AvisoCorpoACorpo(const QString &ataque, const QString &nome)
{
    return s("### ATENÇÃO ###\rNormalmente não é possível ") + ataque
           + QStringLiteral(" com uma arma que não seja Corpo a Corpo, ")
           + s(" Exerto quando há um talento ou classe que assim permita.") + QLatin1Char('\r') + nome
           + QStringLiteral(" pode usar ") + ataque + QStringLiteral(" com essa arma?");
}

bool MontaTipo(const QString &tipo, TCamposTipo &c, IFontesTipo &fontes, IPassosTipo &passos,
               IPerguntasRolagem &perguntas)
{
    TSessao &sessao = Sessao();
    if (sessao.Crinado || !sessao.FormReady || sessao.vMontando || tipo.isEmpty())
        return false;
    trace("CmbRolaChange");
    TMontagem m{tipo, c, fontes, passos, perguntas};
    TEstadoRolagem &e = EstadoRolagem();
    // The ending, on every way out, an error included.
    struct TFim {
        TCamposTipo &c;
        IPassosTipo &p;
        bool executado = false;
        void operator()()
        {
            if (executado)
                return;
            executado = true;
            Sessao().vMontando = false;
            if (c.baseVisivel)
                p.CmbBaseChg(c);
            c.aguarde = false;
            trace("CmbRolaChange_End");
        }
        ~TFim()
        {
            try {
                (*this)();
            } catch (...) {
            }
        }
    } fim{c, passos};

    c.LbAcerto = QStringLiteral("D20:");
    c.LbDano = QStringLiteral("Outros:");
    e.InfAc = 0;
    e.InfDn = 0;
    c.EdtAc.clear();
    c.EdtDn.clear();
    c.EdtCD.clear();
    for (int i = Dado::D100; i <= Dado::D2; ++i) {
        c.qd[i].clear();
        c.sd[i].clear();
    }
    e.arma.DnExtra.clear();
    e.arma.CallQuebra.clear();

    const auto executa = [&](Passo p) { return passos.Executa(p, tipo, c); };
    if (tipo.contains(QLatin1String("Teste de Sorte")) && executa(Passo::Sorte))
        return fim(), true;
    if ((tipo == s("Direção") || tipo.contains(QLatin1String("Hora "))) && executa(Passo::DirecaoHora))
        return fim(), true;
    if (tipo == QLatin1String("Sortear um Personagem") && executa(Passo::SortearPersonagem))
        return fim(), true;
    if (tipo == QLatin1String("Clima Tempo") && executa(Passo::Clima))
        return fim(), true;
    if (tipo == QLatin1String("Outras Rolagens")) {
        if (executa(Passo::OutrasRolagens))
            return fim(), true;
    } else {
        c.qd[Dado::D20] = m.umOuDois();
    }
    if (tipo == QLatin1String("Iniciativa") && executa(Passo::Iniciativa))
        return fim(), true;
    if (tipo.contains(QLatin1String("Teste de")) && executa(Passo::Teste))
        return fim(), true;
    if (tipo.startsWith(QLatin1String("AE_")) && m.especiais())
        return fim(), true;
    m.valoresTeste();
    m.armas();
    m.checaDesarme();
    executa(Passo::ControlesTeste);
    m.tipoAtaque();
    m.danoExtra();
    fim();
    return true;
}

}
