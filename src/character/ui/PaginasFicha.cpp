/*
 * Turns the page frame's requests into calls on the sheet form, and gives the frame the closures
 * it uses to recalculate, save settings, open other windows and build pages. Cria picks the page
 * class by name, and the back and detailed pages get their reading sources from Fontes. The form
 * is held by reference in the window object and in the Abre closure, so it must outlive both.
 */
#include "PaginasFicha.h"

#include "Detalhe.h"
#include "Ficha.h"
#include "Frente.h"
#include "FrmFichas.h"
#include "FrmItens.h"
#include "PaginaLeitura.h"
#include "Stores.h"
#include "Verso.h"

#include <QLabel>

void TJanelaPaginasFicha::Status(const QString &texto)
{
    m_f.Status(texto);
}

void TJanelaPaginasFicha::Cobre()
{
    m_f.Cobre();
}

void TJanelaPaginasFicha::Alarga()
{
    // Only widens: a form 700 wide goes to 840 with its height kept, one already 900 wide is left
    // alone.
    if (m_f.width() < 840)
        m_f.resize(840, m_f.height());
}

void TJanelaPaginasFicha::Mostra(const QString &html, const QList<QUrl> &imagens)
{
    m_f.WBPersona->MostrarTexto(html, imagens);
    m_f.Exibe();
}

void TJanelaPaginasFicha::Descobre()
{
    m_f.Exibe();
}

void TJanelaPaginasFicha::Continuar(int tag)
{
    m_f.Continuar(tag);
}

void TJanelaPaginasFicha::EscondeContinuar()
{
    m_f.LayContinuar->hide();
}

void TJanelaPaginasFicha::Erro(const QString &mensagem)
{
    m_f.Erro(mensagem);
}

namespace PaginasFicha {

std::function<TFontesPaginas()> &FontesSubstitutas()
{
    // One instance for the whole program, returned by reference so that assigning to the result
    // replaces the sources for later calls.
    static std::function<TFontesPaginas()> f;
    return f;
}

TFontesPaginas Fontes()
{
    // A substitute replaces the sources whole, RotuloCarga included.
    if (FontesSubstitutas())
        return FontesSubstitutas()();
    TFontesPaginas f = Verso::FontesServidor();
    // The items form's load label, while the form is open.
    f.RotuloCarga = [] { return FrmItens && FrmItens->LbCarga ? FrmItens->LbCarga->text() : QString(); };
    return f;
}

std::unique_ptr<TPaginaFicha> Cria(const QString &nome)
{
    if (nome == Paginas::Frente) {
        // The ammunition source wired into the form wins; Frente::MunicaoServidor serves only when
        // none is set.
        auto municao = TFrmFichas::Ligacoes().Municao;
        return std::make_unique<TPaginaFrente>(TFicha(), Frente::MotorAtual(),
                                               municao ? municao : TPaginaFrente::FonteMunicao(Frente::MunicaoServidor));
    }
    if (nome == Paginas::Verso)
        return std::make_unique<TPaginaVerso>(TFicha(), Verso::MotorAtual(), Fontes());
    if (nome == Paginas::Detalhe)
        return std::make_unique<TPaginaDetalhe>(TFicha(), Detalhe::MotorAtual(), Fontes());
    return nullptr;
}

TServicosPaginas Servicos(TFrmFichas &form)
{
    TServicosPaginas s;
    // The link is looked up when the service runs, not here, so it may be wired later; an unset
    // one does nothing.
    s.CalculoBase = [] {
        if (TFrmFichas::Ligacoes().CalculoBase)
            TFrmFichas::Ligacoes().CalculoBase();
    };
    s.CalculoAtivos = [] {
        if (TFrmFichas::Ligacoes().CalculoAtivos)
            TFrmFichas::Ligacoes().CalculoAtivos();
    };
    s.Cria = [](const QString &nome) { return Cria(nome); };
    s.GravaConfig = [](const QString &secao, const QString &chave, const QString &valor) {
        Uteis::IniFileOp(QStringLiteral("Config"), QStringLiteral("G"), secao, chave, valor);
    };
    s.Abre = [&form](const QString &palavra) {
        if (palavra == QLatin1String("VTT"))
            form.BtnVTTClick();
        else if (palavra == QLatin1String("ACOES"))
            form.BtnTACTClick();
        else if (palavra == QLatin1String("MAGIAS"))
            form.BtnTMAGClick();
    };
    return s;
}

}
