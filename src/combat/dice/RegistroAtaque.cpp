#include "RegistroAtaque.h"

#include <QRegularExpression>

#include <stdexcept>

namespace Registro {

namespace {

QString S(const char *t) { return QString::fromLatin1(t); }

void Anexa(Canal::TComando &c, const TParte &parte)
{
    for (const TCampo &f : parte.Campos())
        c.AddTag(f.first, f.second);
}

void AnexaSalvamento(Canal::TComando &c, const TSalvamento &s)
{
    if (s.Vazio())
        return;
    c.AddTag(s.tipo.toUpper(), s.cd);
    c.AddTag(S("EFT"), s.efeito);
}

// A benefit string counts when it holds more than the "." that means none.
bool TemTexto(const QString &t)
{
    return !t.isEmpty() && t != QLatin1String(".");
}

Canal::TComando Cabeca(const TEnvio &e, const QString &palavra, bool comAtacante)
{
    const QString destino = palavra == QLatin1String("CUR") ? e.destino : Enderecado(e.destino);
    Canal::TComando c{destino, palavra};
    c.AddTag(S("ALV"), e.alvo);
    if (comAtacante)
        c.AddTag(S("ATC"), e.atacante);
    c.AddTag(S("RET"), e.retorno);
    c.AddTag(S("POS"), e.posicao);
    return c;
}

}

// ---- TParte ---------------------------------------------------------------------------

TParte &TParte::Campo(const QString &tag, const QString &valor)
{
    // Checked here, where the roll writes it, not later when the record is sent.
    if (!Canal::NomeDeTagValido(tag))
        throw std::invalid_argument("Registro::TParte: nome de campo inválido: " + tag.toStdString());
    m_campos.append({tag, valor});
    return *this;
}

TParte &TParte::Campo(const QString &tag, qint64 valor) { return Campo(tag, QString::number(valor)); }

TParte &TParte::Marca(const QString &tag) { return Campo(tag, QString()); }

bool TParte::Tem(const QString &tag) const
{
    for (const TCampo &f : m_campos)
        if (f.first == tag)
            return true;
    return false;
}

QString TParte::Valor(const QString &tag) const
{
    for (const TCampo &f : m_campos)
        if (f.first == tag)
            return f.second;
    return QString();
}

bool TParte::Troca(const QString &tag, const QString &valor)
{
    for (TCampo &f : m_campos) {
        if (f.first == tag) {
            f.second = valor;
            return true;
        }
    }
    return false;
}

void TParte::Renomeia(const QString &de, const QString &para)
{
    if (!Canal::NomeDeTagValido(para))
        throw std::invalid_argument("Registro::TParte: nome de campo inválido: " + para.toStdString());
    for (TCampo &f : m_campos)
        if (f.first == de)
            f.first = para;
}

// ---- Roll parts -----------------------------------------------------------------------

TParte ParteArma(const TAtaqueArma &a)
{
    TParte p;
    p.Campo(S("AC"), a.ataque);
    if (a.confirmacao)
        p.Campo(S("CR"), *a.confirmacao);
    p.Campo(S("DN"), a.dano);
    if (a.danoCritico)
        p.Campo(S("DC"), *a.danoCritico);
    p.Campo(S("NM"), a.nome);
    p.Campo(S("TP"), a.tipoDano);
    if (!a.quebra.isEmpty())
        p.Campo(S("QB"), a.quebra);
    if (a.especial == TEspecialArma::Desarme)
        p.Renomeia(S("AC"), S("DSA"));
    else if (a.especial == TEspecialArma::Separar)
        p.Renomeia(S("AC"), S("SEP"));
    if (a.bando)
        p.Campo(S("BAN"), *a.bando);
    p.Campo(S("DDN"), a.dadosNormal);
    if (a.confirmacao)
        p.Campo(S("DDC"), a.dadosCritico);
    if (!a.imunesCritico.isEmpty())
        p.Campo(S("NID"), a.imunesCritico);
    if (!a.elementais.isEmpty())
        p.Campo(S("DELE"), a.elementais);
    return p;
}

QString TagManobra(TManobra m)
{
    switch (m) {
    case TManobra::Agarrar: return S("AGA");
    case TManobra::Imobilizar: return S("IMB");
    case TManobra::Atropelar: return S("ATP");
    case TManobra::Encontrao: return S("ENC");
    }
    return S("AGA");
}

TParte ParteManobra(const TAtaqueManobra &m)
{
    TParte p;
    if (m.toque)
        p.Campo(S("AC"), *m.toque);
    if (m.teste)
        p.Campo(TagManobra(m.tipo), *m.teste);
    p.Campo(S("NM"), m.nome);
    p.Campo(S("TP"), m.tipoDano);
    if (!m.quebra.isEmpty())
        p.Campo(S("QB"), m.quebra);
    return p;
}

TParte ParteHabilidade(const THabilidade &h)
{
    TParte p;
    p.Campo(S("AC"), h.ataque.value_or(AcertoAutomatico));
    if (h.danoAtributo) {
        p.Campo(S("ID"), IdDanoAtributo);
        p.Campo(S("ROD"), 999);
    } else {
        p.Campo(S("DN"), h.dano);
    }
    p.Campo(S("NM"), h.nome);
    p.Campo(S("TP"), h.descricao);
    if (!h.salvamento.Vazio()) {
        p.Campo(h.salvamento.tipo.toUpper(), h.salvamento.cd);
        p.Campo(S("EFT"), h.salvamento.efeito);
    }
    return p;
}

TParte ParteMagia(const TMagiaRolagem &m)
{
    TParte p;
    p.Campo(S("AC"), m.ataque.value_or(AcertoAutomatico));
    if (m.resistencia)
        p.Campo(S("RM"), *m.resistencia);
    p.Campo(m.cura ? S("CUR") : S("DN"), m.valor);
    p.Campo(S("ATC"), m.conjurador);
    if (m.bando)
        p.Campo(S("BAN"), *m.bando);
    return p;
}

// ---- Whole records --------------------------------------------------------------------

QString Enderecado(const QString &destino)
{
    return destino.trimmed() == QLatin1String("0") ? S("MST") : destino;
}

QString RodadasPermanentes(const QString &beneficios)
{
    static const QRegularExpression re(QStringLiteral("<ROD>[^|<]*\\|"));
    QString t = beneficios;
    t.replace(re, QStringLiteral("<ROD>999|"));
    return t;
}

Canal::TComando Ataque(const TEnvio &e, const TParte &parte, const TAnexos &anexos, bool emAtributo,
                       const QString &beneficios, const QString &fracasso, const QString &efeitoSalvamento)
{
    Canal::TComando c = Cabeca(e, emAtributo ? S("MAG") : S("ATQ"), true);
    Anexa(c, parte);
    if (!anexos.elemento.isEmpty())
        c.AddTag(S("ELE"), anexos.elemento);
    if (!anexos.extra.isEmpty())
        c.AddTag(S("EXT"), anexos.extra);
    if (anexos.defesa == TDefesa::Toque)
        c.AddTag(S("TQ"), QString());
    else if (anexos.defesa == TDefesa::Surpresa)
        c.AddTag(S("SP"), QString());
    if (anexos.aprimorado)
        c.AddTag(S("AP"), QString());
    if (parte.Valor(S("ID")) == QString::number(IdDanoAtributo)) {
        const bool reduz = efeitoSalvamento == QLatin1String("Reduz");
        c.AddTag(S("BEN"), reduz ? RodadasPermanentes(beneficios) : S("."));
        c.AddTag(S("FRC"), RodadasPermanentes(fracasso));
    }
    return c;
}

Canal::TComando EfeitoMagia(const TEnvio &e, const TMagia &m, const TParte &parte)
{
    Canal::TComando c = Cabeca(e, S("MAG"), true);
    c.AddTag(S("NM"), m.nome);
    c.AddTag(S("ID"), m.id);
    c.AddTag(S("ROD"), m.rodadas);
    c.AddTag(S("BEN"), TemTexto(m.beneficios) ? m.beneficios : QString());
    c.AddTag(S("FRC"), TemTexto(m.fracasso) ? m.fracasso : S("."));
    Anexa(c, parte);
    AnexaSalvamento(c, m.salvamento);
    if (!m.elemento.isEmpty())
        c.AddTag(S("ELE"), m.elemento);
    if (m.toque)
        c.AddTag(S("TQ"), QString());
    c.AddTag(S("FT"), m.filtro);
    return c;
}

Canal::TComando AtaqueMagia(const TEnvio &e, const TMagia &m, const TParte &parte)
{
    Canal::TComando c = Cabeca(e, S("ATQ"), true);
    c.AddTag(S("NM"), m.nome);
    Anexa(c, parte);
    AnexaSalvamento(c, m.salvamento);
    if (TemTexto(m.beneficios))
        c.AddTag(S("BEN"), m.beneficios);
    if (TemTexto(m.fracasso))
        c.AddTag(S("FRC"), m.fracasso);
    if (!m.elemento.isEmpty())
        c.AddTag(S("ELE"), m.elemento);
    if (m.toque)
        c.AddTag(S("TQ"), QString());
    return c;
}

Canal::TComando Cura(const TEnvio &e, const TMagia &m, const TParte &parte)
{
    Canal::TComando c = Cabeca(e, S("CUR"), false);
    Anexa(c, parte);
    AnexaSalvamento(c, m.salvamentoProprio);
    AnexaSalvamento(c, m.salvamento);
    if (TemTexto(m.beneficios))
        c.AddTag(S("BEN"), m.beneficios);
    if (TemTexto(m.fracasso))
        c.AddTag(S("FRC"), m.fracasso);
    if (m.toque)
        c.AddTag(S("TQ"), QString());
    c.AddTag(S("FT"), S("Cura"));
    return c;
}

Canal::TComando Reenderecado(const Canal::TComando &registro, const QString &destino)
{
    Canal::TComando c = registro.ComCabeca(0);
    c.SetCampo(0, destino);
    return c.ComCabeca(registro.TamanhoCabeca());
}

// ---- Reading --------------------------------------------------------------------------

std::optional<int> Inteiro(const QString &texto)
{
    static const QRegularExpression re(QStringLiteral("^-?[0-9]{1,9}$"));
    if (!re.match(texto).hasMatch())
        return std::nullopt;
    return texto.toInt();
}

QStringList TRegistro::PartesQuebra() const
{
    if (quebra.isEmpty())
        return {};
    QStringList p = quebra.split(u'|');
    while (p.size() < 5)
        p.append(QString());
    return p.mid(0, 5);
}

TRegistro Ler(QStringView texto)
{
    return Ler(Canal::TComando::Ler(texto));
}

TRegistro Ler(const Canal::TComando &comando)
{
    TRegistro r;
    r.comando = comando.ComCabeca(qMin(2, int(comando.Palavras().size())));
    const Canal::TComando &c = r.comando;
    const QStringList &w = c.Palavras();
    r.destino = w.value(0);
    const QString cabeca = w.value(1);
    if (cabeca == QLatin1String("ATQ"))
        r.forma = TForma::Ataque;
    else if (cabeca == QLatin1String("MAG"))
        r.forma = TForma::Magia;
    else if (cabeca == QLatin1String("CUR"))
        r.forma = TForma::Cura;

    r.alvo = c.Tag(S("ALV"));
    r.atacante = c.Tag(S("ATC"));
    r.temRetorno = c.TemTag(S("RET"));
    r.retorno = c.Tag(S("RET"));
    r.posicao = c.Tag(S("POS"));

    for (const char *campo : {"AC", "DSA", "SEP"}) {
        if (c.TemTag(S(campo))) {
            r.campoAtaque = S(campo);
            r.ataque = Inteiro(c.Tag(r.campoAtaque)).value_or(SemAtaque);
            break;
        }
    }
    r.acertaSempre = r.campoAtaque == QLatin1String("AC") && r.ataque == AcertoAutomatico;

    // The dispatchers' order: pin, overrun, bull rush, grapple, then disarm or sunder.
    const struct {
        const char *tag;
        TEspecie especie;
    } manobras[] = {{"IMB", TEspecie::Imobilizar}, {"ATP", TEspecie::Atropelar}, {"ENC", TEspecie::Encontrao},
                    {"AGA", TEspecie::Agarrar}};
    for (const auto &m : manobras) {
        if (c.TemTag(S(m.tag))) {
            r.especie = m.especie;
            r.manobra = Inteiro(c.Tag(S(m.tag)));
            break;
        }
    }
    if (r.forma != TForma::Desconhecida && r.especie == TEspecie::Desconhecida) {
        if (r.campoAtaque == QLatin1String("DSA"))
            r.especie = TEspecie::Desarme;
        else if (r.campoAtaque == QLatin1String("SEP"))
            r.especie = TEspecie::Separar;
        else if (r.forma == TForma::Ataque)
            r.especie = TEspecie::Ataque;
        else if (r.forma == TForma::Magia)
            r.especie = TEspecie::Magia;
        else
            r.especie = TEspecie::Cura;
    }
    if (r.forma == TForma::Desconhecida)
        r.especie = TEspecie::Desconhecida;

    r.resistencia = c.TemTag(S("RM")) ? Inteiro(c.Tag(S("RM"))) : std::nullopt;
    r.temConfirmacao = c.TemTag(S("CR"));
    r.confirmacao = Inteiro(c.Tag(S("CR"))).value_or(SemAtaque);
    r.dano = Inteiro(c.Tag(S("DN"))).value_or(0);
    if (c.TemTag(S("DC")))
        r.danoCritico = Inteiro(c.Tag(S("DC"))).value_or(0);
    if (c.TemTag(S("CUR")))
        r.cura = Inteiro(c.Tag(S("CUR"))).value_or(0);
    r.bando = c.TemTag(S("BAN")) ? Inteiro(c.Tag(S("BAN"))).value_or(1) : 1;

    r.nome = c.Tag(S("NM"));
    r.tipoDano = c.Tag(S("TP"));
    r.quebra = c.Tag(S("QB"));
    r.id = c.Tag(S("ID"));
    r.rodadas = Inteiro(c.Tag(S("ROD"))).value_or(0);
    r.temBeneficios = c.TemTag(S("BEN"));
    r.beneficios = c.Tag(S("BEN"));
    r.temFracasso = c.TemTag(S("FRC"));
    r.fracasso = c.Tag(S("FRC"));

    // The first present of FORT, VON, REF is asked; its effect is the field right after it.
    const QList<TCampo> &tags = c.Tags();
    for (const char *tipo : {"FORT", "VON", "REF"}) {
        const QString t = S(tipo);
        for (qsizetype i = 0; i < tags.size(); ++i) {
            if (tags[i].first != t)
                continue;
            r.salvamento.tipo = t;
            r.salvamento.cd = Inteiro(tags[i].second).value_or(0);
            r.salvamento.efeito = (i + 1 < tags.size() && tags[i + 1].first == QLatin1String("EFT"))
                                      ? tags[i + 1].second
                                      : c.Tag(S("EFT"));
            break;
        }
        if (!r.salvamento.Vazio())
            break;
    }

    r.dadosNormal = c.Tag(S("DDN"));
    r.dadosCritico = c.Tag(S("DDC"));
    r.imunesCritico = c.Tag(S("NID"));
    r.elementais = c.Tag(S("DELE"));
    r.elemento = c.Tag(S("ELE"));
    r.extra = c.Tag(S("EXT"));
    r.filtro = c.Tag(S("FT"));
    r.defesa = c.TemTag(S("TQ")) ? TDefesa::Toque : c.TemTag(S("SP")) ? TDefesa::Surpresa : TDefesa::Normal;
    r.aprimorado = c.TemTag(S("AP"));
    return r;
}

}
